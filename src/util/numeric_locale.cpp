#include "util/numeric_locale.h"

#include <clocale>

#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

NumericLocaleRecord SelectNumericLocale(const char* locale, const char* nameIfNone) {
  std::setlocale(LC_NUMERIC, locale);
  const char* const name = std::setlocale(LC_NUMERIC, nullptr);
  const std::lconv& conventions = *std::localeconv();
  NumericLocaleRecord record{};
  CopyBounded(record.name, name != nullptr ? name : nameIfNone);
  CopyBounded(record.decimalPoint, conventions.decimal_point);
  CopyBounded(record.thousandsSeparator, conventions.thousands_sep);
  return record;
}

}  // namespace

NumericLocales CaptureNumericLocale(const char* locale) {
  return {.c = SelectNumericLocale("C", "C"), .active = SelectNumericLocale(locale, "(null)")};
}

}  // namespace zqxml
