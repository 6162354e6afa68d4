#include "mapped/input_walk.h"

#include <algorithm>
#include <optional>
#include <span>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "util/numbers.h"
#include "xml/white_space.h"

namespace zqxml {
namespace {

// The next input element to match among its siblings; null when they are used up.
using Cursor = const DomElement*;

// Where the walk's findings go: one for each form instance, and one for what lies outside them all.
struct Scope {
  ZQXMLComplexItem* item;  // Null outside every formMapping, where values are dropped.
  ZQXMLComplexItemList& instances;
  bool found = false;
};

bool Matches(const Declaration& declaration, Cursor input) {
  return input != nullptr && LocalNameOf(*input) == declaration.name;
}

// The value of the attribute "nil" under any prefix; nothing when it is absent or says no.
std::optional<std::string> NilMark(const DomElement& element) {
  const xercesc::DOMNamedNodeMap& attributes = *element.getAttributes();
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    const xercesc::DOMNode& attribute = *attributes.item(i);
    if (LocalNameOf(attribute) != u"nil") continue;
    std::string value = ToLocalLossy(ViewOf(attribute.getNodeValue()));
    if (TrimXmlSpace(value) != "false" && TrimXmlSpace(value) != "0") return value;
  }
  return std::nullopt;
}

bool IsEmptyAttachment(const ZQValueStruct& value) {
  if (value.dataType != ZQ_DATA_TYPE_ATTACHMENT) return false;
  const ZQAttachment& attachment = *value.attachmentValue;
  return attachment.name == nullptr && attachment.originalSize == 0 && attachment.location.locType == ZQ_LOCATION_NONE;
}

MappedForm ReadForm(const Declaration& form) {
  for (const char16_t* required : {u"formName", u"primaryKeyId", u"foreignKeyId"}) form.RequireAttribute(required);
  const auto keyId = [&](const char16_t* attributeName, uint32_t ifEmpty) {
    const std::u16string_view text = form.GetElementAttribute(attributeName);
    return text.empty() ? ifEmpty : ParseUnsigned(ToLocalLossy(text));
  };
  const uint32_t primaryKeyId = keyId(u"primaryKeyId", 1);
  return {ToLocal(form.GetElementAttribute(u"formName")), primaryKeyId, keyId(u"distinguishingKeyId", primaryKeyId),
          keyId(u"foreignKeyId", 0)};
}

FieldBinding RequireBinding(const Declaration& fieldMapping, std::u16string_view xsdTypeName) {
  if (!fieldMapping.fieldId) throw fieldMapping.MissingAttribute(u"zqFieldId");
  return fieldMapping.ReadFieldMapping(xsdTypeName);
}

class InputWalk {
 public:
  InputWalk(Dialect dialect, PasswordMode passwordMode)
      : isService_(dialect == Dialect::Service), passwordMode_(passwordMode) {}

  // Unlike a sequence, the top level is done as soon as one declaration has taken the document element.
  ZQXMLComplexItemList ReadDocument(const Declaration& mappingRoot, const DomElement& inputRoot) const {
    if (mappingRoot.children.empty()) RefuseLeftover(&inputRoot);
    ZQXMLComplexItemList instances;
    Scope scope = {nullptr, instances};
    Cursor input = &inputRoot;
    for (const Declaration& declaration : mappingRoot.children) {
      if (input != nullptr) WalkMappingElement(declaration, input, scope);
    }
    return instances;
  }

 private:
  // Moves the cursor past what the declaration takes.
  void WalkMappingElement(const Declaration& declaration, Cursor& input, Scope& scope) const {
    if (declaration.kind == Token::element) {
      if (Matches(declaration, input)) return ReadElement(declaration, input, scope);
      if (!declaration.isOptional) throw AboutName(Message::RequiredElementMissing, declaration.name);
    } else if (declaration.kind == Token::choice) {
      const bool chosen = input != nullptr && ReadChoice(declaration, input, scope);
      if (!chosen && !declaration.isOptional) throw AboutName(Message::RequiredElementMissing, u"choice");
    } else if (declaration.kind == Token::formMapping && input != nullptr) {
      // Without input even a required element is not missed: requests with an empty list rely on that.
      ReadFormMapping(declaration, input, scope.instances);
    }
  }

  void ReadElement(const Declaration& declaration, Cursor& input, Scope& scope) const {
    const DomElement& element = *input;
    input = element.getNextElementSibling();
    if (!isService_ && declaration.isComplex && declaration.nillable != u"false" && NilMark(element)) return;

    scope.found = true;
    ReadLeafElement(declaration, element, scope.item);
    if (declaration.isAllGroup) return ReadAllGroup(declaration, element, scope);

    Cursor child = element.getFirstElementChild();
    for (const Declaration& childDeclaration : declaration.children) WalkMappingElement(childDeclaration, child, scope);
    RefuseLeftover(child);
    // This is how a mapping declares a recursive type.
    while (Matches(declaration, child)) ReadElement(declaration, child, scope);
  }

  void RefuseLeftover(Cursor input) const {
    if (isService_ && input != nullptr) throw AboutName(Message::UndeclaredElement, LocalNameOf(*input));
  }

  // Every consecutive input element of the declared name begins an instance.
  void ReadFormMapping(const Declaration& formMapping, Cursor& input, ZQXMLComplexItemList& instances) const {
    const MappedForm form = ReadForm(ExpectElement(formMapping.Child(0), Token::form));
    const Declaration& repeated = ExpectElement(formMapping.Child(1), Token::element);
    do {
      ZQXMLComplexItem item = {form};
      Scope scope = {&item, item.children};
      for (const Declaration& declaration : std::span(formMapping.children).subspan(1)) {
        WalkMappingElement(declaration, input, scope);
      }
      if (scope.found || !item.children.empty()) instances.push_back(std::move(item));
    } while (Matches(repeated, input));
  }

  // False when no branch matches. Without a default, a leading fieldMapping receives the name of the branch.
  bool ReadChoice(const Declaration& choice, Cursor& input, Scope& scope) const {
    const bool storesName = isService_ || choice.defaultText.empty();
    if (storesName) ExpectElement(choice.Child(0), Token::fieldMapping);

    ZQValueStruct* slot = nullptr;
    for (const Declaration& child : choice.children) {
      if (child.kind == Token::fieldMapping && scope.item != nullptr) {
        slot = &scope.item->AddFieldSlot(RequireBinding(child, {}).fieldId);
      } else if (child.kind == Token::element && Matches(child, input)) {
        if (storesName && slot != nullptr) {
          TextToEntryValue(ToLocal(child.name), {.xsdTypeName = u"string"}, passwordMode_, *slot);
        }
        ReadElement(child, input, scope);
        return true;
      }
    }
    return false;
  }

  // The members may come in any order, each at most once.
  void ReadAllGroup(const Declaration& group, const DomElement& element, Scope& scope) const {
    std::vector<Cursor> matched;
    for (const Declaration& member : group.children) {
      if (member.kind == Token::attribute || member.kind == Token::fieldMapping) continue;
      member.RequireAttribute(u"name");
      Cursor child = element.getFirstElementChild();
      while (child != nullptr && !Matches(member, child)) child = child->getNextElementSibling();
      if (child != nullptr) {
        matched.push_back(child);
        WalkMappingElement(member, child, scope);
      } else if (!member.isOptional) {
        throw AboutName(Message::RequiredElementMissing, member.name);
      }
    }
    for (const DomElement& child : ChildElements(element)) {
      if (std::ranges::find(matched, &child) == matched.end()) {
        throw AboutName(Message::UndeclaredElement, LocalNameOf(child));
      }
    }
  }

  // The element's own text and its attributes.
  void ReadLeafElement(const Declaration& declaration, const DomElement& element, ZQXMLComplexItem* item) const {
    if (!isService_ && !declaration.defaultText.empty() && !declaration.source->hasChildNodes()) {
      const std::string fixed = RestoreControlChars(declaration.defaultText);
      if (JoinedText(element, TextExtent::BeforeFirstElement) != fixed) {
        throw ZQXMLException(Message::FixedValueMismatch, declaration.holdsPassword ? kPasswordMask : fixed);
      }
    }
    for (const Declaration& child : declaration.children) {
      if (child.kind == Token::attribute) {
        ReadAttributeDeclaration(child, element, item);
      } else if (child.kind == Token::fieldMapping && item != nullptr) {
        ReadElementText(declaration, RequireBinding(child, declaration.dataType), element, *item);
      }
    }
  }

  void ReadElementText(const Declaration& declaration, const FieldBinding& binding, const DomElement& element,
                       ZQXMLComplexItem& item) const {
    ZQValueStruct& slot = item.SlotFor(binding);
    std::string text = JoinedText(element, TextExtent::BeforeFirstElement);
    // An empty mark passes a complex element over, but does not keep a leaf from its default.
    if (text.empty() && NilMark(element).value_or("").empty()) text = RestoreControlChars(declaration.defaultText);
    if (text.empty()) return;
    TextToEntryValue(text, binding, passwordMode_, slot);
    if (!isService_ && IsEmptyAttachment(slot)) Release(slot);
  }

  void ReadAttributeDeclaration(const Declaration& declaration, const DomElement& element,
                                ZQXMLComplexItem* item) const {
    declaration.RequireAttribute(u"name");
    // Views of whole attribute values end in a NUL.
    const xercesc::DOMAttr* attribute =
        !isService_ && declaration.form == u"qualified"
            ? element.getAttributeNodeNS(declaration.targetNamespace.data(), declaration.name.data())
            : element.getAttributeNode(declaration.name.data());

    for (const Declaration& child : declaration.children) {
      if (child.kind != Token::fieldMapping) continue;
      if (attribute == nullptr && declaration.GetElementAttribute(u"use") == u"required") {
        throw AboutName(Message::RequiredAttributeMissing, declaration.name);
      }
      if (item == nullptr || (attribute == nullptr && !declaration.source->hasAttribute(u"default"))) return;

      const FieldBinding binding = RequireBinding(child, declaration.dataType);
      ZQValueStruct& slot = item->SlotFor(binding);
      const std::u16string_view text = attribute != nullptr ? ViewOf(attribute->getValue()) : declaration.defaultText;
      if (!text.empty()) TextToEntryValue(RestoreControlChars(text), binding, passwordMode_, slot);
    }
  }

  bool isService_;
  PasswordMode passwordMode_;
};

}  // namespace

ZQXMLComplexItemList WalkInput(const Declaration& mappingRoot, const DomElement& inputRoot, Dialect dialect,
                               PasswordMode passwordMode) {
  return InputWalk(dialect, passwordMode).ReadDocument(mappingRoot, inputRoot);
}

}  // namespace zqxml
