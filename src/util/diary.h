// The texts in which the server packs a diary or change history, and the status history of an entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zqxml {

// The field whose character value is an entry's status history.
inline constexpr uint32_t kStatusHistoryFieldId = 15;

inline constexpr char kPartSeparator = '\x04';
inline constexpr char kItemTerminator = '\x03';

// Packed as time, separator, user, separator, text, terminator. Decoded items point into the packed text.
struct ZQDiaryItem {
  uint32_t time;
  std::string_view user;
  std::string_view text;
};
using ZQDiaryList = std::vector<ZQDiaryItem>;

// Packed as time, separator, user, terminator; a status never reached is the terminator alone.
struct ZQStatusHistoryItem {
  uint32_t time;
  std::string_view user;
};
using ZQStatusHistoryList = std::vector<ZQStatusHistoryItem>;

// What to make of text after the last item that does not even begin another, having no separator.
enum class DiaryTail { Refuse, Ignore };

// Throws Message::BadDiary.
ZQDiaryList DecodeDiary(std::string_view packed, DiaryTail tail = DiaryTail::Refuse);

// False, with nothing appended, when a separator in the user or a terminator in the text would forge other items.
[[nodiscard]] bool AppendDiaryItem(std::string& packed, const ZQDiaryItem& item);

// Throws Message::BadStatusHistory.
ZQStatusHistoryList DecodeStatusHistory(std::string_view packed);

}  // namespace zqxml
