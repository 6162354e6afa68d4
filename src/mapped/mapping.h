// A mapping document as a plain tree. Building it checks nothing: a faulty declaration fails the call only when a walk
// reaches it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "keywords/keywords.h"
#include "mapped/value_types.h"
#include "util/exception.h"
#include "xml/dom.h"
#include "xml/parsers.h"

namespace zqxml {

// Stands for a password in debug copies and messages.
inline constexpr std::string_view kPasswordMask = "***";

// Service calls follow other rules than create, set and get calls in a few places. Each walk lists them.
enum class Dialect : bool { Entry, Service };

// One element of the mapping, with the attributes at hand that the walks need for every record. Its texts point into
// the parsed document, and an absent attribute is the same as an empty one.
struct Declaration {
  explicit Declaration(const DomElement& element);

  std::u16string_view GetElementAttribute(const char16_t* attributeName) const {
    return ViewOf(source->getAttribute(attributeName));
  }

  // An empty value will do. Throws Message::MappingAttributeMissing.
  void RequireAttribute(const char16_t* attributeName) const;
  ZQXMLException MissingAttribute(const char16_t* attributeName) const;

  // Null past the last one.
  const Declaration* Child(size_t index) const { return index < children.size() ? &children[index] : nullptr; }

  // What a fieldMapping binds. Throws Message::TextNotAllowed for an unknown part.
  FieldBinding ReadFieldMapping(std::u16string_view xsdTypeName) const;

  const DomElement* source;
  Token kind;  // The element's local name.
  std::vector<Declaration> children;

  std::u16string_view name;
  std::u16string_view dataType;
  std::u16string_view defaultText;
  std::u16string_view targetNamespace;
  std::u16string_view form;
  std::u16string_view nillable;
  bool isOptional;
  bool isComplex;
  bool isAllGroup;
  bool isXmlFragment;
  bool isUserName;
  bool isPassword;     // Marked zqPassword.
  bool holdsPassword;  // Marked so, or mapped to a password field.

  std::optional<uint32_t> fieldId;
  std::optional<FieldPart> fieldPart;
  std::u16string_view defaultAttachName;
};

// Throws Message::UnexpectedMappingElement for another kind, and for null.
const Declaration& ExpectElement(const Declaration* declaration, Token kind);

// A failure with the text "<name>".
ZQXMLException AboutName(Message code, std::u16string_view name);

// Parses a mapping or a request, with namespaces. Throws Message::TextNotAllowed for an empty text, XmlFailure for an
// ill-formed one, and ElementNotAllowed for one nested too deeply to walk.
DomDocument ParseMappedDocument(std::string_view text);

class Mapping {
 public:
  explicit Mapping(std::string_view text)
      : document_(ParseMappedDocument(text)), root_(*document_->getDocumentElement()) {}

  const Declaration& Root() const { return root_; }

 private:
  DomDocument document_;
  Declaration root_;
};

}  // namespace zqxml
