/*
 * Uses ICU's converter aliases to tell a lack of memory from an encoding name that ICU does not
 * know.
 */
#include "xml/encoding_names.h"

#include <unicode/ucnv.h>

#include <new>
#include <string>

namespace zqxml {

void PrepareEncodingNames() {
  UErrorCode error = U_ZERO_ERROR;
  // The count is not needed; the call makes ICU load its alias table now.
  ucnv_countAliases("UTF-8", &error);
  if (U_FAILURE(error)) throw std::bad_alloc();
}

void ThrowIfTranscoderLackedMemory(std::u16string_view encoding) {
  std::string name;
  for (const char16_t c : encoding) {
    if (c == u'\0' || c > 0x7F) return;  // No name that ICU knows.
    name += static_cast<char>(c);
  }
  UErrorCode error = U_ZERO_ERROR;
  const uint16_t aliases = ucnv_countAliases(name.c_str(), &error);
  // If ICU knows the name, an unknown encoding cannot explain the missing transcoder, so memory is
  // blamed.
  if (error == U_MEMORY_ALLOCATION_ERROR || (U_SUCCESS(error) && aliases > 0)) throw std::bad_alloc();
}

}  // namespace zqxml
