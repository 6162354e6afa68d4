#include "mapped/mapping.h"

#include <string>

#include "util/numbers.h"
#include "xml/setup/runtime.h"
#include "xml/sources/input_source.h"

namespace zqxml {

Declaration::Declaration(const DomElement& element)
    : source(&element),
      kind(LookupKeyword(LocalNameOf(element))),
      name(GetElementAttribute(u"name")),
      dataType(GetElementAttribute(u"dataType")),
      defaultText(GetElementAttribute(u"default")),
      targetNamespace(GetElementAttribute(u"targetNamespace")),
      form(GetElementAttribute(u"form")),
      nillable(GetElementAttribute(u"nillable")),
      isOptional(GetElementAttribute(u"minOccurs") == u"0"),
      isComplex(!GetElementAttribute(u"complexType").empty()),
      isAllGroup(GetElementAttribute(u"all") == u"true"),
      isXmlFragment(GetElementAttribute(u"xmlType") == u"true"),
      isUserName(GetElementAttribute(u"zqUsername") == u"true"),
      isPassword(GetElementAttribute(u"zqPassword") == u"true"),
      holdsPassword(isPassword),
      fieldPart(FieldPartFromName(GetElementAttribute(u"zqFieldPart"))),
      defaultAttachName(GetElementAttribute(u"defaultAttachName")) {
  if (const std::u16string_view id = GetElementAttribute(u"zqFieldId"); !id.empty())
    fieldId = ParseUnsigned(ToLocalLossy(id));
  for (const DomElement& childElement : ChildElements(element)) {
    const uint32_t mappedField = children.emplace_back(childElement).fieldId.value_or(0);
    if (mappedField == kPasswordFieldId || mappedField == kSecondPasswordFieldId) holdsPassword = true;
  }
}

void Declaration::RequireAttribute(const char16_t* attributeName) const {
  if (!source->hasAttribute(attributeName)) throw MissingAttribute(attributeName);
}

ZQXMLException Declaration::MissingAttribute(const char16_t* attributeName) const {
  return AboutName(Message::MappingAttributeMissing,
                   u"element: " + std::u16string(LocalNameOf(*source)) + u", missing attribute: " + attributeName);
}

FieldBinding Declaration::ReadFieldMapping(std::u16string_view xsdTypeName) const {
  if (!fieldPart) throw ZQXMLException(Message::TextNotAllowed, ToLocalLossy(GetElementAttribute(u"zqFieldPart")));
  return {fieldId.value_or(0), *fieldPart, xsdTypeName, defaultAttachName};
}

const Declaration& ExpectElement(const Declaration* declaration, Token kind) {
  if (declaration != nullptr && declaration->kind == kind) return *declaration;

  const std::string expected = "expected: " + std::string(KeywordName(kind));
  throw ZQXMLException::AboutElement(
      Message::UnexpectedMappingElement,
      declaration == nullptr ? expected + ";"
                             : "encountered: " + ToLocalLossy(LocalNameOf(*declaration->source)) + ", " + expected);
}

ZQXMLException AboutName(Message code, std::u16string_view name) {
  return ZQXMLException::AboutElement(code, ToLocalLossy(name));
}

DomDocument ParseMappedDocument(std::string_view text) {
  RequireXmlLibraries();
  if (text.empty()) throw ZQXMLException(Message::TextNotAllowed);
  return ParseShallowDom(*MakeMemorySource(text));
}

}  // namespace zqxml
