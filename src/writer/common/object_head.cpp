#include "writer/common/object_head.h"

#include "util/diary.h"
#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"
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

void WriteObjectHead(Element object, Token nameElement, const ObjectHead& head) {
  AddIfNotEmpty(object, nameElement, head.name);
  AddIfNotEmpty(object, Token::owner, head.owner);
  AddIfNotEmpty(object, Token::lastModifiedBy, head.lastModifiedBy);
  AddDateTimeIfGiven(object, Token::modifiedDate, head.modifiedDate);
  AddIfGiven(object, Token::helpText, head.helpText);
  AddChangeHistory(object, head.changeHistory);
  AddObjectProperties(object, head.objectProperties);
}

void AddChangeHistory(Element object, const char* diary) {
  if (diary != nullptr) WriteChangeHistory(object.Add(Token::changeHistory), diary);
}

void AddObjectProperties(Element object, const ZQPropList* properties) {
  AddIfHasItems(object, Token::objectProperties, properties, WritePropList);
}

}  // namespace zqxml
