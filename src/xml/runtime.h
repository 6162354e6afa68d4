// The process-wide state of the XML libraries.
#pragma once

namespace zqxml {

// Starts them on the first call, from whichever thread. If that fails, this and every later call throws the same
// Message::NotInitialised.
void InitialiseXmlLibraries();

// Throws Message::NotInitialised unless they are running. Whatever makes a parser or a tree calls this first.
void RequireXmlLibraries();

}  // namespace zqxml
