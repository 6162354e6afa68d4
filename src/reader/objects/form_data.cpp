/*
 * Reads a form data object, whose two captures are kept as XML text instead of being parsed into
 * structures. Opening a capture writes the declaration to a buffer. Elements, attributes and text
 * are then written out again as they arrive, and the end of the capture detaches the buffer into
 * the record. One buffer serves both captures, so it has to be empty again before the next one
 * starts.
 */
#include "reader/objects/form_data.h"

#include <cstdlib>
#include <utility>

#include "xml/serializer.h"
#include "xml/white_space.h"
#include "zqutl/code_set.h"

namespace zqxml {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Captured text is in the process's code set, whatever that of the source was, and must be labelled so.
void AppendDeclaration(std::string_view declaration, ZQGNString& out) {
  constexpr std::string_view kQuotes = "\"'";
  const size_t encoding = declaration.find("encoding");
  // Without an encoding the search starts at the front and finds the first quoted value.
  const size_t opening = declaration.find_first_of(kQuotes, encoding == kNowhere ? 0 : encoding);
  const size_t closing = declaration.find_first_of(kQuotes, opening + 1);
  // If there is no quote at all, opening + 1 wraps around to 0, so substr() still gets a valid
  // start.
  const std::string_view value = declaration.substr(opening + 1, closing - opening - 1);

  // A declaration that names no encoding stands for UTF-8, the default of XML.
  const uint32_t declared = encoding == kNowhere ? kUtf8CodeSet : GetCodeSetOfName(value);
  if (closing == kNowhere || declared == GetCodeSetOfName(ProcessEncodingName())) {
    out.Append(declaration);
  } else if (encoding == kNowhere) {
    // The value found is then the version, which the encoding has to follow.
    out.Append(declaration.substr(0, closing + 1)).Append(" encoding=\"").Append(ProcessEncodingName()).AppendChar('"');
    out.Append(declaration.substr(closing + 1));
  } else {
    // Only the value between the quotes is replaced; the quotes and what follows them stay.
    out.Append(declaration.substr(0, opening + 1)).Append(ProcessEncodingName()).Append(declaration.substr(closing));
  }
}

// Unlike the documents that the library writes, captures escape the apostrophe too.
void AppendEscaped(std::string_view text, TextPlace place, ZQGNString& out) {
  // "it's" is written as "it", then the entity, and the loop leaves "s" for the call below.
  for (size_t apostrophe = text.find('\''); apostrophe != kNowhere; apostrophe = text.find('\'')) {
    EscapeXmlText(text.substr(0, apostrophe), place, out);
    out.Append("&apos;");
    text.remove_prefix(apostrophe + 1);
  }
  EscapeXmlText(text, place, out);
}

}  // namespace

ZQXMLFormDataHandler::ZQXMLFormDataHandler(ZQXMLHandlerContext& context, ParsedObject<FormDataRecord>& object,
                                           const Selection& selection, std::string_view declaration)
    : ObjectHandler(context, object, selection), declaration_(declaration) {}

Role ZQXMLFormDataHandler::StartObjectElement(Token token) {
  // Must come before the switch: inside a capture even "formName" or "dataBlock" is data.
  if (inCapture_) return IsWanted() ? CaptureElement() : Role::Group();
  switch (token) {
    case Token::formName: return AsObjectName();
    case Token::dataMapping: return OpenCapture(result_.dataMapping);
    case Token::dataBlock: return OpenCapture(result_.dataBlock);
    default: return Role::Refused();
  }
}

// Mere indentation after an end tag is dropped.
void ZQXMLFormDataHandler::Characters(std::string_view text) {
  // The blank in "<a> </a>" follows a start tag and is kept, since it may be a value. A line break
  // between "</a>" and "<b>" is dropped.
  if (afterEndTag_ && text.find_first_not_of(kXmlWhiteSpace) == kNowhere) return;
  AppendEscaped(text, TextPlace::Content, text_);
}

// A missing capture reads as an empty one.
void ZQXMLFormDataHandler::EndOwnElement() {
  for (char** capture : {&result_.dataMapping, &result_.dataBlock}) {
    if (*capture != nullptr) continue;
    AppendDeclaration(declaration_, text_);
    *capture = text_.Detach();
  }
}

Role ZQXMLFormDataHandler::OpenCapture(char*& target) {
  // Set for unwanted objects too, so that captured elements are skipped as groups and not matched
  // against the object's grammar.
  inCapture_ = true;
  if (!IsWanted()) return Role::Group([this] { inCapture_ = false; });

  afterEndTag_ = false;
  AppendDeclaration(declaration_, text_);
  return Role::Mixed([this, &target] {
    inCapture_ = false;
    // Frees the text of an earlier capture when the element is repeated.
    std::free(std::exchange(target, text_.Detach()));
  });
}

Role ZQXMLFormDataHandler::CaptureElement() {
  text_.AppendChar('<').Append(ToLocal(context_.elementName));
  context_.ForEachAttribute([this](const SaxAttribute& attribute) {
    text_.AppendChar(' ').Append(ToLocal(attribute.name)).Append("=\"");
    AppendEscaped(attribute.Text(), TextPlace::AttributeValue, text_);
    text_.AppendChar('"');
  });
  // Start and end tags are written separately, so "<a/>" comes out as "<a></a>".
  text_.AppendChar('>');
  afterEndTag_ = false;

  return Role::Mixed([this] {
    // The name is taken from the context again at the end tag, as elements nested in between have
    // changed it.
    text_.Append("</").Append(ToLocal(context_.elementName)).AppendChar('>');
    afterEndTag_ = true;
  });
}

}  // namespace zqxml
