#include "mapped/options_handler.h"

#include <string_view>

#include "util/numbers.h"

namespace zqxml {
namespace {

// In all three, an empty element or an unknown word changes nothing.
Role AsCount(int32_t& target) {
  return Role::Leaf([&target](std::string_view text) {
    if (!text.empty()) target = ParseSigned(text);
  });
}

Role AsSetType(uint32_t& target) {
  return Role::Leaf([&target](std::string_view text) {
    if (text == "setAll") target = ZQ_SET_TYPE_ALL;
    if (text == "setFirst") target = ZQ_SET_TYPE_FIRST;
  });
}

Role AsDocumentType(uint32_t& target) {
  return Role::Leaf([&target](std::string_view text) {
    if (text == "full") target = ZQ_SET_DOCUMENT_FULL;
    if (text == "partial") target = ZQ_SET_DOCUMENT_PARTIAL;
  });
}

}  // namespace

Role ZQXMLComplexEntryOptionsHandler::StartElement(Token token) {
  switch (token) {
    case Token::zqOptions:
    case Token::getOptions:
    case Token::setOptions:
      return Role::Group();
    case Token::maxReturnEntries:
      return AsCount(result_.maxReturnEntries);
    case Token::startAtEntry:
      return AsCount(result_.startAtEntry);
    case Token::type:
      return AsSetType(result_.setType);
    case Token::documentType:
      return AsDocumentType(result_.documentType);
    default:
      return Role::Refused();
  }
}

}  // namespace zqxml
