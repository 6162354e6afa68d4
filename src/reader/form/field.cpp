/*
 * Reads a field, either as an object of its own or as an entry of a list. The field handler takes
 * the elements it knows, offers the others to the shared object head and then to the limits
 * reader, which works on the same field. The data type comes from the start of the definition and
 * decides later which limits are stored.
 */
#include "reader/form/field.h"

#include "reader/common/object_head.h"
#include "reader/common/value.h"
#include "reader/form/display_instance.h"

namespace zqxml {
namespace {

// Where a field's data lives. The details of another kind of mapping are passed over.
class ZQXMLFieldMappingHandler final : public Handler<ZQFieldMappingStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::regular: return OpenKind(ZQ_FIELD_MAPPING_REGULAR);
      case Token::join: return OpenKind(ZQ_FIELD_MAPPING_JOIN);
      case Token::view: return OpenKind(ZQ_FIELD_MAPPING_VIEW);
      case Token::vendor: return OpenKind(ZQ_FIELD_MAPPING_VENDOR);
      // Stored only while the kind now set is join. Under vendor, for example, the element is a
      // group without a place for its text.
      case Token::formIndex: return Is(ZQ_FIELD_MAPPING_JOIN) ? AsNumber(result_.join.formIndex) : Role::Group();
      case Token::fieldID: return Is(ZQ_FIELD_MAPPING_JOIN) ? AsNumber(result_.join.fieldId) : Role::Group();
      case Token::fieldName:
        if (Is(ZQ_FIELD_MAPPING_VIEW)) return AsText(result_.view.fieldName);
        return Is(ZQ_FIELD_MAPPING_VENDOR) ? AsText(result_.vendor.fieldName) : Role::Group();
      default: return Role::Refused();
    }
  }

 private:
  bool Is(uint32_t fieldType) const { return result_.fieldType == fieldType; }

  Role OpenKind(uint32_t fieldType) {
    // The old details are released while their kind is still set. A second kind element thus
    // replaces the first.
    Release(result_);
    result_.fieldType = fieldType;
    return Role::Group();
  }
};

}  // namespace

// The version found among the attributes is kept for the derived object handler, which copies it
// to its record.
ZQXMLFieldHandler::ZQXMLFieldHandler(ZQXMLHandlerContext& context, ZQFieldStruct& field)
    : Handler(context, field), docVersion_(ReadObjectAttributes(context)) {}

Role ZQXMLFieldHandler::StartElement(Token token) {
  switch (token) {
    case Token::fieldName: return AsText(result_.fieldName);
    case Token::fieldID: return AsNumber(result_.fieldId);
    case Token::definition: return OpenDefinition();
    case Token::entryMode: return AsKeyword(result_.entryMode, EnumCategory::EntryMode);
    case Token::createMode: return AsKeyword(result_.createMode, EnumCategory::CreateMode);
    case Token::fieldOption: return AsKeyword(result_.fieldOption, EnumCategory::FieldOption);
    case Token::defaultValue: return Child<ZQXMLValueHandler>(result_.defaultValue);
    case Token::modifyPermissionList: return Child<ZQXMLPermListHandler>(result_.permissions);
    case Token::addModifyPermissionList: return Child<ZQXMLPermListHandler>(result_.addPermissions);
    case Token::displayInstanceList: return Child<ZQXMLDInstanceListHandler>(result_.displayInstanceList);
    case Token::fieldMapping: return Child<ZQXMLFieldMappingHandler>(result_.fieldMapping);
    default: break;
  }
  // The order counts: the limits see only what the head has refused, and what both refuse is
  // refused to the caller.
  Role role = StartHeadElement(*this, token, result_);
  return role.Is(Role::Kind::Refused) ? limits_.StartElement(*this, token) : std::move(role);
}

Role ZQXMLFieldHandler::OpenDefinition() {
  // Has to happen before the limits are read, as they check the type. Without the attribute the
  // type stays as it was.
  if (const auto type = context_.OnlyAttribute(Token::xsiType)) {
    result_.dataType = context_.ToEnum(EnumCategory::DataType, *type);
  }
  return limits_.OpenDefinition();
}

// The payload must exist by now, because the base class is bound to the field inside it.
ZQXMLFieldObjectHandler::ZQXMLFieldObjectHandler(ZQXMLHandlerContext& context, ParsedObject<FieldRecord>& object,
                                                 const Selection& selection)
    : ZQXMLFieldHandler(context, object.payload->field), record_(object), selection_(selection) {
  record_.docVersion = docVersion_;
}

Role ZQXMLFieldObjectHandler::StartElement(Token token) {
  // The name goes to NameObject with the record and the selection, not straight into the field as
  // in the base class.
  if (token != Token::fieldName) return ZQXMLFieldHandler::StartElement(token);
  return Role::Leaf([this](std::string_view text) { NameObject(record_, text, selection_); });
}

Role ZQXMLFieldListHandler::StartElement(Token token) {
  return token == Token::field ? Child<ZQXMLFieldHandler>(AppendItem(result_)) : Role::Refused();
}

}  // namespace zqxml
