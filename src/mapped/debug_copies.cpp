#include "mapped/debug_copies.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>

#include "mapped/mapping.h"
#include "util/file.h"

namespace zqxml {
namespace {

// Null for a text that cannot be parsed. The call itself reports that later.
DomDocument TryParse(std::string_view text) {
  try {
    return ParseMappedDocument(text);
  } catch (const ZQXMLException&) {
    return nullptr;
  }
}

// The best that can be said of a mapping that cannot be parsed. A character reference could spell any of the others.
bool MayDeclarePassword(std::string_view mappingText) {
  constexpr std::string_view kSigns[] = {"zqPassword", "102", "123", "&#"};
  return std::ranges::any_of(kSigns, [&](auto sign) { return mappingText.find(sign) != std::string_view::npos; });
}

template <class Visit>
void ForEachPassword(const Declaration& declaration, const Visit& visit) {
  if (declaration.holdsPassword) visit(declaration);
  for (const Declaration& child : declaration.children) ForEachPassword(child, visit);
}

// Takes a const node because the walks hand out no other; every document in this file is a private one.
void Mask(const xercesc::DOMNode* node) {
  if (node == nullptr || !node->hasChildNodes()) return;
  const_cast<xercesc::DOMNode*>(node)->setTextContent(ToUtf16(kPasswordMask).c_str());
}

void WriteDocument(const char* fileName, const xercesc::DOMDocument& document) {
  const auto release = [](auto* object) { object->release(); };
  xercesc::DOMImplementation& dom = *document.getImplementation();
  const std::unique_ptr<xercesc::DOMLSSerializer, decltype(release)> serializer(dom.createLSSerializer());
  const std::unique_ptr<xercesc::DOMLSOutput, decltype(release)> output(dom.createLSOutput());
  xercesc::MemBufFormatTarget bytes;
  output->setByteStream(&bytes);
  output->setEncoding(u"UTF-8");
  if (!serializer->write(&document, output.get())) return;
  WriteDebugCopy(fileName, {reinterpret_cast<const char*>(bytes.getRawBuffer()), bytes.getLen()});
}

// Passwords are found by name wherever they stand: the requests worth debugging are those that do not fit the mapping.
class PasswordNames {
 public:
  explicit PasswordNames(const Declaration& mappingRoot) {
    ForEachPassword(mappingRoot, [&](const Declaration& declaration) {
      (declaration.kind == Token::attribute ? attributes_ : elements_).insert(declaration.name);
    });
  }

  bool IsEmpty() const { return elements_.empty() && attributes_.empty(); }

  void MaskIn(const DomElement& root) const {
    for (const DomElement* element = &root; element != nullptr; element = NextElementWithin(*element, root)) {
      if (elements_.contains(LocalNameOf(*element))) Mask(element);
      const xercesc::DOMNamedNodeMap& attributes = *element->getAttributes();
      for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const xercesc::DOMNode* attribute = attributes.item(i);
        if (attributes_.contains(NameOf(*attribute)) || attributes_.contains(LocalNameOf(*attribute))) Mask(attribute);
      }
    }
  }

 private:
  std::set<std::u16string_view> elements_;
  std::set<std::u16string_view> attributes_;
};

}  // namespace

bool DebugCopiesWanted() {
  return std::getenv("ZQ_LOG_XML_PARSE") || std::getenv("ZQXMLLOG") || std::getenv("ZQXMLLOGGING");
}

void WriteMappingCopy(const char* fileName, std::string_view mappingText) {
  const DomDocument mapping = TryParse(mappingText);
  if (!mapping) {
    if (!MayDeclarePassword(mappingText)) WriteDebugCopy(fileName, mappingText);
    return;
  }

  // Collected first, since masking an element removes the nodes below it.
  std::vector<const xercesc::DOMNode*> secrets;
  ForEachPassword(Declaration(*mapping->getDocumentElement()), [&](const Declaration& declaration) {
    if (!declaration.defaultText.empty()) secrets.push_back(declaration.source->getAttributeNode(u"default"));
    for (const Declaration& child : declaration.children) {
      if (child.kind == Token::textValue) secrets.push_back(child.source);
    }
  });
  if (secrets.empty()) return WriteDebugCopy(fileName, mappingText);
  std::for_each(secrets.rbegin(), secrets.rend(), Mask);
  WriteDocument(fileName, *mapping);
}

void WriteInputCopy(const char* fileName, std::string_view inputText, std::string_view mappingText) {
  const DomDocument mapping = TryParse(mappingText);
  if (!mapping) {
    if (!MayDeclarePassword(mappingText)) WriteDebugCopy(fileName, inputText);
    return;
  }

  const PasswordNames passwords((Declaration(*mapping->getDocumentElement())));
  if (passwords.IsEmpty()) return WriteDebugCopy(fileName, inputText);
  if (const DomDocument input = TryParse(inputText)) {
    passwords.MaskIn(*input->getDocumentElement());
    WriteDocument(fileName, *input);
  }
}

void WriteDebugCopy(const char* fileName, std::string_view text) {
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  const File file(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, kOwnerOnly);
  // A file that was there before keeps its mode when opened.
  if (!file.IsOpen() || fchmod(file.Descriptor(), kOwnerOnly) != 0) return;
  try {
    WriteAll(file.Descriptor(), text);
  } catch (const ZQXMLException&) {
    // A full disk must not fail the call that is being watched.
  }
}

}  // namespace zqxml
