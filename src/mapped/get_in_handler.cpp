#include "mapped/get_in_handler.h"

#include "structs/items.h"
#include "util/numbers.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {

Role ZQXMLComplexEntryGetInHandler::StartElement(Token token) {
  FormMappingRecord& record = Current();
  switch (token) {
    case Token::formMapping:
      return OpenFormMapping();
    case Token::zqDocMapping:
      ReadName(record.name);
      break;
    case Token::portName:
      ReadName(record.portName);
      break;
    case Token::operation:
      ReadName(record.operation);
      break;
    case Token::inputMapping:
      ReadName(record.inputMapping);
      break;
    case Token::outputMapping:
      ReadName(record.outputMapping);
      break;
    case Token::form:
      ReadForm(record);
      break;
    case Token::fieldMapping:
      ReadFieldMapping(record);
      break;
    case Token::element:
      ReadGetListValues();
      break;
    default:
      break;
  }
  return Role::Group();
}

// All outermost formMappings go into the result itself.
Role ZQXMLComplexEntryGetInHandler::OpenFormMapping() {
  Require(openRecords_.size() < HandlerStack::kMaxDepth);
  openRecords_.push_back(openRecords_.empty() ? &result_ : &AppendItem(Current().children));
  return Role::Group([this] { openRecords_.pop_back(); });
}

void ZQXMLComplexEntryGetInHandler::ReadName(char (&target)[ZQ_NAME_SIZE]) const {
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    if (attribute.token == Token::name) CopyBounded(target, attribute.Text());
  });
}

void ZQXMLComplexEntryGetInHandler::ReadForm(FormMappingRecord& record) const {
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::formName:
        CopyBounded(record.formName, attribute.Text());
        break;
      case Token::mapType:
        record.mapType = context_.ToEnum(EnumCategory::FormMapType, LookupKeyword(attribute.value));
        break;
      case Token::primaryKeyId:
        record.primaryKeyId = ParseUnsigned(attribute.Text());
        break;
      case Token::distinguishingKeyId:
        record.distinguishingKeyId = ParseUnsigned(attribute.Text());
        break;
      case Token::foreignKeyId:
        record.foreignKeyId = ParseUnsigned(attribute.Text());
        break;
      default:
        context_.Refuse(attribute);
    }
  });
}

void ZQXMLComplexEntryGetInHandler::ReadFieldMapping(FormMappingRecord& record) const {
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::zqFieldId:
        AppendItem(record.fieldIds) = ParseUnsigned(attribute.Text());
        break;
      case Token::zqFieldPart:
      case Token::dataType:
      case Token::defaultAttachName:
        break;
      default:
        context_.Refuse(attribute);
    }
  });
}

// The two attributes may come in either order, but a negative minOccurs counts only after the name.
void ZQXMLComplexEntryGetInHandler::ReadGetListValues() const {
  if (getListValues_ == nullptr) return;
  bool named = false;
  int32_t minOccurs = -1;
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    if (attribute.token == Token::minOccurs) {
      minOccurs = ParseSigned(ToLocalLossy(attribute.value));
      if (named) *getListValues_ = static_cast<uint32_t>(minOccurs);
    } else if (attribute.token == Token::name && attribute.value == u"getListValues") {
      named = true;
      if (minOccurs >= 0) *getListValues_ = static_cast<uint32_t>(minOccurs);
    }
  });
}

}  // namespace zqxml
