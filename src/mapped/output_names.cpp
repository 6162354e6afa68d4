#include "mapped/output_names.h"

#include <algorithm>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLChar.hpp>

#include "xml/document_text.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

using xercesc::DOMException;
using xercesc::XMLChar1_0;

std::string PrefixAt(size_t index) { return "ns" + std::to_string(index); }

bool HasUnboundPrefix(std::u16string_view name) {
  const size_t colon = name.find(u':');
  const std::u16string_view prefix = name.substr(0, colon);
  return colon != std::u16string_view::npos && prefix != u"xml" && prefix != u"xmlns" && prefix != u"xsd" &&
         prefix != u"xsi";
}

}  // namespace

std::string OutputNames::QualifiedName(std::u16string_view namespaceUri, std::u16string_view name) {
  if (namespaceUri.empty()) {
    if (!XMLChar1_0::isValidName(name.data(), name.size())) throw DOMException(DOMException::INVALID_CHARACTER_ERR);
    if (dialect_ == Dialect::Service && HasUnboundPrefix(name)) throw DOMException(DOMException::NAMESPACE_ERR);
    return ToLocal(name);
  }
  if (!XMLChar1_0::isValidNCName(name.data(), name.size())) {
    const bool hasBadCharacter = !name.empty() && !XMLChar1_0::isValidNmtoken(name.data(), name.size());
    throw DOMException(hasBadCharacter ? DOMException::INVALID_CHARACTER_ERR : DOMException::NAMESPACE_ERR);
  }
  return NamespacePrefixFor(namespaceUri) + ":" + ToLocal(name);
}

void OutputNames::DeclareNamespaces(Element documentElement) const {
  for (size_t i = 0; i < namespaceUris_.size(); ++i) {
    documentElement.SetAttribute("xmlns:" + PrefixAt(i), ToLocal(namespaceUris_[i]));
  }
  documentElement.SetAttribute(Token::xmlnsXsi, kSchemaInstanceNamespace);
  documentElement.SetAttribute(Token::xmlnsXsd, kSchemaNamespace);
}

std::string OutputNames::NamespacePrefixFor(std::u16string_view namespaceUri) {
  const auto index = static_cast<size_t>(std::ranges::find(namespaceUris_, namespaceUri) - namespaceUris_.begin());
  if (index == namespaceUris_.size()) namespaceUris_.push_back(namespaceUri);
  return PrefixAt(index);
}

}  // namespace zqxml
