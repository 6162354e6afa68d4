/*
 * Reads a lock block: its name goes to the common record, its list of locked objects and its
 * encrypted definition to the payload. Entries are filled from attributes while the start tag is
 * being handled; the name and the definition are stored later, when their text has ended.
 */
#include "reader/objects/lock_block.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "util/base64.h"
#include "util/numbers.h"
#include "zqutl/code_set.h"

namespace zqxml {

void ReadLockedObject(const ZQXMLHandlerContext& context, std::string_view applicationName, ZQObjectNameEntry& entry) {
  std::string type;
  std::string subType;
  std::string name;
  context.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::type: type = attribute.Text(); break;
      case Token::subType: subType = attribute.Text(); break;
      case Token::name: name = attribute.Text(); break;
      default: context.Refuse(attribute);
    }
  });
  // An empty attribute counts as a missing one. The caller has already appended the entry, so it
  // keeps its place in the list.
  if (type.empty() || name.empty()) return;

  entry.objectType = ParseUnsigned(type);
  entry.subType = ParseUnsigned(subType);
  CopyBounded(entry.name, name);
  CopyBounded(entry.applicationName, applicationName);
}

Role ZQXMLLockBlockHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::lockBlockName: return AsName();
    case Token::objectList: return objects_.AsItemsOf(result_.objectList);
    case Token::object: ReadLockedObject(context_, record_.applicationName, objects_.Append()); return Role::Group();
    case Token::encryptedDefinition: return AsDefinition();
    default: return Role::Refused();
  }
}

Role ZQXMLLockBlockHandler::AsName() {
  // Leaves room for the NUL in a buffer of ZQ_NAME_SIZE.
  return Role::Leaf([this](std::string_view text) { record_.name = CutText(text, ZQ_NAME_SIZE - 1); });
}

// The bytes are handed out without a length, so the NUL after them is kept.
Role ZQXMLLockBlockHandler::AsDefinition() {
  // The attribute belongs to the start tag, so it is read here and not in the Leaf action.
  const auto encoding = context_.OnlyAttribute(Token::encryptedEncoding);
  result_.encryptedEncoding = encoding ? GetCodeSetOfName(*encoding) : ZQ_NO_ENCODING;
  return Role::Leaf([this](std::string_view text) {
    DecodedBytes decoded = Base64Decode(text);
    // A repeated element frees the earlier definition instead of leaking it. The record owns the
    // new one.
    std::free(std::exchange(result_.encryptedDefinition, decoded.data.release()));
    // Three decoded bytes give a size of 4.
    result_.definitionSize = decoded.size + 1;
  });
}

}  // namespace zqxml
