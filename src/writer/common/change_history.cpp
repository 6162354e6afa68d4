/*
 * Unpacks an encoded diary into one element per entry, in the order in which the decoder returns
 * them.
 */
#include "writer/common/change_history.h"

#include "util/diary.h"
#include "xml/xsd_dates.h"

namespace zqxml {
namespace {

void WriteChangeHistory(Element parent, std::string_view diary) {
  for (const ZQDiaryItem& item : DecodeDiary(diary, DiaryTail::Ignore)) {
    const Element change = parent.Add(Token::changeEntry);
    change.SetAttribute(Token::modifiedDate, FormatXsdDateTime(item.time));
    change.SetAttribute(Token::userName, item.user);
    change.AddText(Token::entry, item.text);
  }
}

}  // namespace

void AddChangeHistory(Element object, const char* diary) {
  // The check must precede the conversion to string_view, which is undefined for null. A diary
  // without entries leaves an empty changeHistory.
  if (diary != nullptr) WriteChangeHistory(object.Add(Token::changeHistory), diary);
}

}  // namespace zqxml
