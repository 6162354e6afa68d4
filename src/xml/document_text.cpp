/*
 * Appends the text that surrounds a document's elements and hands the finished text to memory, a
 * file or a descriptor, as the output structure's docType says.
 */
#include "xml/document_text.h"

#include "util/exception.h"
#include "xml/sources/remote_source.h"
#include "xml/transcode.h"

namespace zqxml {

void AppendXmlDeclaration(std::string_view encodingName, ZQGNString& text) {
  constexpr int kPadding = 29;
  text.Append(R"(<?xml version="1.0" encoding=")").Append(encodingName).Append("\"?>");
  for (int i = 0; i < kPadding; ++i) text.AppendChar(' ');
}

void AppendDocumentHeader(bool withRoot, ZQGNString& text) {
  AppendXmlDeclaration(ProcessEncodingName(), text);
  if (withRoot) text.Append("\n<root>\n");
}

void AppendDocumentFooter(bool withRoot, ZQGNString& text) {
  // Needs the same withRoot as the header did, or the root tags do not pair up.
  if (withRoot) text.Append("</root>\n");
}

void WriteOutputDoc(ZQGNString& text, ZQXMLOutputDoc* out) {
  // A null out is treated as type 0, so its docType is not read.
  switch (out != nullptr ? out->docType : 0) {
    case ZQ_DOC_MEMORY:
      out->text = text.Detach();
      break;
    case ZQ_DOC_FILE:
      // Nothing is sent to a URL, and a name shaped like one is no file either.
      if (out->fileName != nullptr && LooksLikeUrl(out->fileName)) {
        // The name passes through WithoutCredentials first, as a URL can carry a user name and
        // password.
        throw ZQXMLException(Message::CannotOpenOutput, WithoutCredentials(out->fileName));
      }
      text.AppendToFile(out->fileName);
      break;
    case ZQ_DOC_DESCRIPTOR:
      text.WriteToDescriptor(out->descriptor);
      break;
    default:
      throw ZQXMLException(Message::BadDocumentKind);
  }
}

}  // namespace zqxml
