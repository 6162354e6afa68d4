/*
 * Writes a list of currency codes and precisions as one line of text and reads it back. Reading
 * splits at white space and parses item by item into a vector; the C array is allocated once the
 * whole text has proved well formed, so a refusal leaves nothing to free.
 */
#include "zqutl/currency_list.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace zqxml {
namespace {

// One byte of the array stays for the NUL.
constexpr size_t kMaxCodeLength = sizeof(ZQCurrencyDetail::currencyCode) - 1;

std::optional<ZQCurrencyDetail> ParseCurrencyDetail(std::string_view item) {
  // The last colon separates, so "A:B:2" is the code "A:B" with precision 2.
  const size_t colon = item.rfind(':');
  // Also catches a missing colon, since npos is greater than any length.
  if (colon > kMaxCodeLength) return std::nullopt;
  ZQCurrencyDetail detail{};
  item.copy(detail.currencyCode, colon);
  const char* const itemEnd = item.data() + item.size();
  const auto [end, error] = std::from_chars(item.data() + colon + 1, itemEnd, detail.precision);
  // The number must fill the rest of the item: "EUR:" and "EUR:2x" are both refused.
  if (error != std::errc() || end != itemEnd) return std::nullopt;
  return detail;
}

// The blanks that XML documents use to lay out a text.
constexpr std::string_view kWhiteSpace = " \t\n\r";

}  // namespace

std::optional<std::string> FormatCurrencyList(const ZQCurrencyDetailList& list) {
  std::string text;
  for (uint32_t i = 0; list.items != nullptr && i < list.count; ++i) {
    const ZQCurrencyDetail& detail = list.items[i];
    const std::string_view code(detail.currencyCode, strnlen(detail.currencyCode, kMaxCodeLength));
    // A blank inside a code would split the item in two when the text is read back.
    if (code.find_first_of(kWhiteSpace) != std::string_view::npos) return std::nullopt;
    text.append(i == 0 ? "" : " ").append(code).append(":").append(std::to_string(detail.precision));
  }
  return text;
}

std::optional<ZQCurrencyDetailList> ParseCurrencyList(std::string_view text) {
  std::vector<ZQCurrencyDetail> details;
  for (size_t start = text.find_first_not_of(kWhiteSpace); start != std::string_view::npos;
       start = text.find_first_not_of(kWhiteSpace, start)) {
    const size_t end = std::min(text.find_first_of(kWhiteSpace, start), text.size());
    const std::optional<ZQCurrencyDetail> detail = ParseCurrencyDetail(text.substr(start, end - start));
    if (!detail) return std::nullopt;
    details.push_back(*detail);
    start = end;
  }
  // An empty or blank text is a valid empty list, with a null array.
  if (details.empty()) return ZQCurrencyDetailList{};
  auto* const items = static_cast<ZQCurrencyDetail*>(std::calloc(details.size(), sizeof(ZQCurrencyDetail)));
  if (items == nullptr) throw std::bad_alloc();
  std::ranges::copy(details, items);
  return ZQCurrencyDetailList{static_cast<uint32_t>(details.size()), items};
}

}  // namespace zqxml
