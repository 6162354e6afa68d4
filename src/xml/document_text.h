// What stands around the elements of a document, and the way of its text to the caller.
#pragma once

#include <string_view>

#include "util/text_builder.h"
#include "zqxml/documents.h"

namespace zqxml {

inline constexpr std::string_view kDocumentNamespace = "urn:tamrix:schemas:zqs";
inline constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// The XML declaration and the 29 blanks that peers expect after it.
void AppendXmlDeclaration(std::string_view encodingName, ZQGNString& text);

// The declaration of the process's code set and, with withRoot, the tags of "root".
void AppendDocumentHeader(bool withRoot, ZQGNString& text);
void AppendDocumentFooter(bool withRoot, ZQGNString& text);

// Delivery to memory leaves the builder empty. Throws Message::BadDocumentKind, CannotOpenOutput or WriteFailed.
void WriteOutputDoc(ZQGNString& text, ZQXMLOutputDoc* out);

}  // namespace zqxml
