/*
 * Packs the entries of a change history into one diary text. OpenEntry takes user and date from
 * the attributes, the nested entry element supplies the text, and EndEntry appends all three to
 * diary_, which EndOwnElement copies into the result.
 */
#include "reader/common/change_history.h"

#include "util/diary.h"
#include "xml/xsd_dates.h"

namespace zqxml {

Role ZQXMLChangeHistHandler::StartElement(Token token) {
  switch (token) {
    case Token::changeEntry: return OpenEntry();
    case Token::entry: return AsText(text_);
    default: return Role::Refused();
  }
}

void ZQXMLChangeHistHandler::EndOwnElement() { result_ = DuplicateText(diary_); }

Role ZQXMLChangeHistHandler::OpenEntry() {
  // These members outlive an entry; uncleared, one without a user name would take that of the
  // entry before.
  userName_.clear();
  modifiedDate_.clear();
  text_.clear();
  context_.ForEachAttribute([this](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::userName: userName_ = attribute.Text(); break;
      case Token::modifiedDate: modifiedDate_ = attribute.Text(); break;
      default: context_.Refuse(attribute);
    }
  });
  return Role::Group([this] { EndEntry(); });
}

void ZQXMLChangeHistHandler::EndEntry() {
  const ZQDiaryItem item = {XsdDateTimeToTimestamp(modifiedDate_), CutText(userName_, ZQ_NAME_SIZE - 1), text_};
  if (!AppendDiaryItem(diary_, item)) context_.Fail(Message::TextNotAllowed);
}

}  // namespace zqxml
