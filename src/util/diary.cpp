#include "util/diary.h"

#include "util/exception.h"
#include "util/numbers.h"

namespace zqxml {
namespace {

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// Takes the text up to the delimiter, and the delimiter, off the front.
std::string_view TakeUntil(std::string_view& rest, char delimiter, Message ifMissing) {
  const size_t end = rest.find(delimiter);
  if (end == std::string_view::npos) throw ZQXMLException(ifMissing);
  const std::string_view taken = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return taken;
}

}  // namespace

ZQDiaryList DecodeDiary(std::string_view packed, DiaryTail tail) {
  ZQDiaryList items;
  while (tail == DiaryTail::Ignore ? Contains(packed, kPartSeparator) : !packed.empty()) {
    items.push_back({.time = ParseUnsigned(TakeUntil(packed, kPartSeparator, Message::BadDiary)),
                     .user = TakeUntil(packed, kPartSeparator, Message::BadDiary),
                     .text = TakeUntil(packed, kItemTerminator, Message::BadDiary)});
  }
  return items;
}

bool AppendDiaryItem(std::string& packed, const ZQDiaryItem& item) {
  if (Contains(item.user, kPartSeparator) || Contains(item.text, kItemTerminator)) return false;
  packed.append(FormatSigned(item.time)).push_back(kPartSeparator);
  packed.append(item.user).push_back(kPartSeparator);
  packed.append(item.text).push_back(kItemTerminator);
  return true;
}

ZQStatusHistoryList DecodeStatusHistory(std::string_view packed) {
  ZQStatusHistoryList items;
  while (!packed.empty()) {
    std::string_view item = TakeUntil(packed, kItemTerminator, Message::BadStatusHistory);
    const uint32_t time = item.empty() ? 0 : ParseUnsigned(TakeUntil(item, kPartSeparator, Message::BadStatusHistory));
    items.push_back({.time = time, .user = item});
  }
  return items;
}

}  // namespace zqxml
