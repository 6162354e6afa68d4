#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "keywords/enumerations.h"
#include "keywords/keywords.h"
#include "reader/handler_stack.h"
#include "util/exception.h"
#include "xml/transcode.h"

namespace zqxml {

struct SaxAttribute {
  Token token;
  std::u16string_view name;
  std::u16string_view value;

  std::string Text() const { return RestoreControlChars(value); }
};

// Where a parse stands. The document parser keeps it up to date, and the handlers read it.
struct ZQXMLHandlerContext {
  HandlerStack stack;
  const xercesc::Locator* locator = nullptr;
  std::u16string_view elementName;  // Of the tag being handled.

  // Of the start tag being handled.
  Token element = Token::Nothing;
  Token parent = Token::Nothing;
  const xercesc::Attributes* attributes = nullptr;

  // Calls visit(const SaxAttribute&) for each, in document order.
  template <class Visit>
  void ForEachAttribute(Visit visit) const {
    for (XMLSize_t i = 0, count = attributes->getLength(); i < count; ++i) {
      const std::u16string_view name = ViewOf(attributes->getQName(i));
      visit(SaxAttribute{LookupKeyword(name), name, ViewOf(attributes->getValue(i))});
    }
  }

  // The value of the one attribute that the element may have. Any other is refused.
  std::optional<std::string> OnlyAttribute(Token token) const;

  // The word is a text or a Token.
  template <class Word>
  uint32_t ToEnum(EnumCategory category, const Word& word) const {
    return KeywordToEnum(category, word, Where());
  }

  std::optional<Position> Where() const;

  // All three report the position, and the last two the name as well.
  [[noreturn]] void Fail(Message message) const;
  [[noreturn]] void RefuseElement() const;
  [[noreturn]] void Refuse(const SaxAttribute& attribute) const;
};

}  // namespace zqxml
