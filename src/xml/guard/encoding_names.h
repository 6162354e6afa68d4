// ICU reads its table of encoding names on the first use of an encoding that Xerces does not decode itself, and once
// that has failed for lack of memory, it fails again for the life of the process.
#pragma once

#include <string_view>

namespace zqxml {

// Reads the table now, from InitXMLParser, so that no later call meets that failure. Throws std::bad_alloc.
void PrepareEncodingNames();

// After no transcoder could be made for the encoding: throws std::bad_alloc where that was for lack of memory, which
// Xerces does not tell from an encoding that ICU does not know.
void ThrowIfTranscoderLackedMemory(std::u16string_view encoding);

}  // namespace zqxml
