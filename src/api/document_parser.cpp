/*
 * Follows the nesting of a document in openElements_, one entry per open element, while the
 * handler stack in the context decides what an element means and takes its content. Text is
 * collected in text_ and handed over before a start or end event changes the nesting, since it
 * belongs to the innermost open element.
 */
#include "api/document_parser.h"

#include <exception>
#include <new>

#include "util/status.h"
#include "xml/parsers.h"

namespace zqxml {

ZQXMLDocumentParser::ZQXMLDocumentParser(xercesc::SAX2XMLReader& reader, ZQStatusList* status)
    : reader_(reader), status_(status) {
  // Balanced events do not pop this entry, so back() is valid at the first start and after the
  // last end.
  openElements_.push_back({Token::Nothing, Role::Group()});  // The parent of the document element.
  reader_.setContentHandler(this);
  reader_.setErrorHandler(this);
}

// The reader is the caller's and outlives this object, also when the parse throws, so its pointers
// here must be cleared.
ZQXMLDocumentParser::~ZQXMLDocumentParser() {
  reader_.setContentHandler(nullptr);
  reader_.setErrorHandler(nullptr);
}

void ZQXMLDocumentParser::setDocumentLocator(const xercesc::Locator* locator) { context_.locator = locator; }

void ZQXMLDocumentParser::startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                                       const xercesc::Attributes& attributes) {
  context_.elementName = name;
  context_.element = LookupKeyword(context_.elementName);
  context_.parent = openElements_.back().token;
  context_.attributes = &attributes;
  if (wantsText_) {
    OpenWithinText();
  } else {
    Open();
  }
}

void ZQXMLDocumentParser::Open() {
  Role role = context_.stack.Top().StartElement(context_.element);
  if (role.Is(Role::Kind::Refused)) context_.RefuseElement();
  // Worked out before the role is moved from in the next step.
  wantsText_ = role.Is(Role::Kind::Leaf) || role.Is(Role::Kind::Mixed);
  openElements_.push_back({context_.element, std::move(role)});
}

// When a refused element has cut a leaf's text short, the element is the fault to report, not the text.
void ZQXMLDocumentParser::OpenWithinText() {
  std::exception_ptr badText;
  try {
    DeliverText();
  } catch (const ZQXMLException&) {
    badText = std::current_exception();
  }
  if (Role& role = openElements_.back().role; role.Is(Role::Kind::Leaf)) role = Role::Group();
  Open();
  // Reached only if Open did not throw, which is how a refusal wins over the held text error.
  if (badText) std::rethrow_exception(badText);
}

void ZQXMLDocumentParser::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name) {
  context_.elementName = name;
  if (wantsText_) DeliverText();

  // This refers into the vector, so pop_back has to wait until after its last use. A leaf needs
  // nothing more here, as DeliverText has completed it.
  const Role& role = openElements_.back().role;
  if (role.Is(Role::Kind::Child)) {
    context_.stack.Top().EndOwnElement();
    context_.stack.Pop();
  } else if (!role.Is(Role::Kind::Leaf)) {
    role.Complete({}, context_);
  }
  openElements_.pop_back();
  wantsText_ = openElements_.back().role.Is(Role::Kind::Mixed);
}

void ZQXMLDocumentParser::characters(const XMLCh* chars, XMLSize_t length) {
  if (!wantsText_ || length == 0) return;

  std::u16string_view chunk(chars, length);
  // If one chunk ends in D83D and the next begins with DE00, the halves are joined here and
  // appended as one pair. The return on zero length makes front() valid.
  if (highSurrogate_ != 0) {
    const char16_t pair[] = {std::exchange(highSurrogate_, u'\0'), chunk.front()};
    AppendRestoringControlChars({pair, 2}, text_);
    chunk.remove_prefix(1);
  }
  if (!chunk.empty() && IsHighSurrogate(chunk.back())) {
    highSurrogate_ = chunk.back();
    chunk.remove_suffix(1);
  }
  AppendRestoringControlChars(chunk, text_);
}

void ZQXMLDocumentParser::DeliverText() {
  const Role& role = openElements_.back().role;
  // A leaf is completed even with empty text, whereas a handler is not called for empty mixed
  // text.
  if (role.Is(Role::Kind::Leaf)) {
    role.Complete(text_, context_);
  } else if (!text_.empty()) {
    context_.stack.Top().Characters(text_);
  }
  text_.clear();
}

void ZQXMLDocumentParser::warning(const xercesc::SAXParseException& problem) {
  const uint32_t result = AppendStatus(status_, ZQ_STATUS_WARNING, Message::XmlFailure, DescribeParseError(problem));
  if (result == ZQ_STATUS_FATAL) throw std::bad_alloc();
}

void ZQXMLDocumentParser::error(const xercesc::SAXParseException& problem) { fatalError(problem); }

void ZQXMLDocumentParser::fatalError(const xercesc::SAXParseException& problem) {
  throw ZQXMLException(Message::XmlFailure, DescribeParseError(problem));
}

}  // namespace zqxml
