// The process-wide state of the XML libraries.
#pragma once

namespace zqxml {

// Starts them on the first call that succeeds, from whichever thread. A call that fails throws std::bad_alloc, or
// Message::NotInitialised for another cause, keeps nothing of what it began, and the next call tries again.
void InitialiseXmlLibraries();

// Throws Message::NotInitialised unless they are running. Whatever makes a parser or a tree calls this first.
void RequireXmlLibraries();

}  // namespace zqxml
