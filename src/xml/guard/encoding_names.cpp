#include "xml/guard/encoding_names.h"

#include <unicode/ucnv.h>

#include <new>
#include <string>

namespace zqxml {

void PrepareEncodingNames() {
  UErrorCode error = U_ZERO_ERROR;
  ucnv_countAliases("UTF-8", &error);
  if (U_FAILURE(error)) throw std::bad_alloc();
}

void ThrowIfTranscoderLackedMemory(std::u16string_view encoding) {
  std::string name;
  for (const char16_t c : encoding) {
    if (c == u'\0' || c > 0x7F) return;  // No name that ICU knows.
    name += static_cast<char>(c);
  }
  // ICU lists converters whose tables it lacks, so only opening one tells a name that it cannot read from memory that
  // ran short. One that opens now lacked memory before.
  UErrorCode error = U_ZERO_ERROR;
  UConverter* const converter = ucnv_open(name.c_str(), &error);
  ucnv_close(converter);
  if (converter != nullptr || error == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
}

}  // namespace zqxml
