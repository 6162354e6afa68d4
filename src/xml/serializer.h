// The text layout of every document that the library writes. Peers compare it byte for byte.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/text_builder.h"
#include "xml/tree.h"

namespace zqxml {

enum class TextPlace : uint8_t { Content, AttributeValue };

// Appends local text so that a parser hands back the same text. Throws Message::XmlFailure for bytes that are not
// valid in the process's code set, and for the two characters that XML cannot hold in any form.
void EscapeXmlText(std::string_view text, TextPlace place, ZQGNString& out);

// Appends the node and all below it, elements indented by one tab for each level of depth. An element that begins
// with text keeps that text between its tags as it is.
void SerializeDOMNode(uint32_t depth, const Node& node, ZQGNString& out);

}  // namespace zqxml
