/*
 * Parses an input document, finds the element of one call and serves lookups by name inside it.
 * All of this happens in the constructor, so a reader that exists has its call. The Require forms
 * refuse the document with the caller's text, while Report adds to the caller's status list and
 * lets reading go on.
 */
#include "entry/call_reader.h"

#include <algorithm>

#include "util/status.h"
#include "xml/sources/input_source.h"
#include "zqutl/bounded_copy.h"
#include "zqxml/structures.h"

namespace zqxml {
namespace {

DomDocument ParseInputDocToDOM(const ZQXMLInputDoc* in) { return ParseDom(*MakeInputSource(in), Namespaces::Off); }

const DomElement& FindCall(const DomElement& top, const EntryCall& call) {
  const std::u16string name = ToUtf16(call.element);
  // Starts with top itself, so the call may be the document element or lie deeper.
  for (const DomElement* element = &top; element != nullptr; element = NextElementWithin(*element, top)) {
    if (NameOf(*element) == name) return *element;
  }
  Refuse(call.missingText);
}

}  // namespace

// The order of the members matters: root_ and the index point into the DOM that document_ holds,
// so document_ is declared and built first. The call and the status list are kept as references
// and must outlive the reader.
CallReader::CallReader(const EntryCall& call, const ZQXMLInputDoc* in, ZQStatusList& status)
    : call_(call),
      status_(status),
      document_(ParseInputDocToDOM(in)),
      root_(FindCall(*document_->getDocumentElement(), call)) {
  for (const DomElement* element = &root_; element != nullptr; element = NextElementWithin(*element, root_)) {
    index_.push_back({NameOf(*element), element});
  }
}

void CallReader::ReadDocRoot(char* formName, uint32_t* docVersion) const {
  if (formName != nullptr) {
    const std::string form = AttributeText(root_, u"form").value_or("");
    // Cut short, it could name another form.
    if (form.size() >= ZQ_NAME_SIZE) Refuse("Attribute form is longer than 254 bytes.");
    // Cuts nothing, since longer names were refused above.
    CopyBounded(formName, form, ZQ_NAME_SIZE - 1);
  }
  if (docVersion != nullptr) ReadNumberIfGiven(root_, u"zqDocVersion", *docVersion);
}

const DomElement* CallReader::First(std::u16string_view name) const {
  const auto found = std::ranges::find(index_, name, &NamedElement::name);
  return found != index_.end() ? found->element : nullptr;
}

DomElements CallReader::All(std::u16string_view name) const {
  DomElements found;
  for (const NamedElement& candidate : index_) {
    if (candidate.name == name) found.push_back(candidate.element);
  }
  return found;
}

const DomElement& CallReader::RequireFirst(std::u16string_view name, std::string_view missingText) const {
  const DomElement* const found = First(name);
  if (found == nullptr) Refuse(missingText);
  return *found;
}

DomElements CallReader::RequireAll(std::u16string_view name, std::string_view missingText) const {
  DomElements found = All(name);
  if (found.empty()) Refuse(missingText);
  return found;
}

void CallReader::Report(uint32_t messageType, std::string_view text) {
  const uint32_t severest = AppendStatus(&status_, messageType, Message::ElementNotAllowed, text);
  // Keeps the severest error so far; a later, milder one does not lower it.
  if (severest >= ZQ_STATUS_ERROR) result_ = std::max(result_, severest);
}

}  // namespace zqxml
