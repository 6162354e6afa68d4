// Copies of a call's documents in the current directory, for whoever has to find out why a mapping misbehaves.
// Passwords are masked, and only the owner may read the files. A file that cannot be written is skipped.
#pragma once

#include <string_view>

namespace zqxml {

// True while one of the three environment variables is set, even to nothing.
bool DebugCopiesWanted();

void WriteMappingCopy(const char* fileName, std::string_view mappingText);
void WriteInputCopy(const char* fileName, std::string_view inputText, std::string_view mappingText);

// For a text whose passwords are masked already.
void WriteDebugCopy(const char* fileName, std::string_view text);

}  // namespace zqxml
