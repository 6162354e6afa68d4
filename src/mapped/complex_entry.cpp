/*
 * Turns a mapping and an input document into entry records, and record lists back into a document.
 * Requests go through ParseAndWalk, which walks the mapping and the input together, and the
 * resulting items are then converted to create or set records. Replies go through Render, which
 * walks the mapping over the lists and serializes the tree. Both drivers require the XML libraries
 * before they parse, and write debug copies when these are wanted. The derived classes choose the
 * file names and the kind of connection.
 */
#include "mapped/complex_entry.h"

#include <utility>

#include "mapped/debug_copies.h"
#include "mapped/input_walk.h"
#include "mapped/output_walk.h"
#include "util/text_builder.h"
#include "xml/document_text.h"
#include "xml/serializer.h"
#include "xml/setup/runtime.h"
#include "zqutl/code_set.h"

namespace zqxml {
namespace {

// Peers expect the name of the code page in place of the standard that it extends.
std::string_view ReplyEncodingName() {
  // Matched by exact name: iso-8859-5 yields windows-1251, while a name without a row passes
  // through unchanged.
  constexpr std::pair<std::string_view, std::string_view> kCodePages[] = {
      {"iso-8859-1", "windows-1252"}, {"iso-8859-15", "windows-1252"}, {"iso-8859-2", "windows-1250"},
      {"iso-8859-4", "windows-1257"}, {"iso-8859-5", "windows-1251"},  {"iso-8859-6", "windows-1256"},
      {"iso-8859-7", "windows-1253"}, {"iso-8859-8", "windows-1255"},  {"iso-8859-9", "windows-1254"},
  };
  const std::string_view name = GetCharsetName(GetProcessCodeSet());
  for (const auto& [standard, codePage] : kCodePages) {
    if (name == standard) return codePage;
  }
  // An empty name cannot stand in a declaration, so the process encoding takes its place.
  return name.empty() ? ProcessEncodingName() : name;
}

}  // namespace

ZQXMLComplexItemList ZQXMLComplexEntry::ParseAndWalk(std::string_view mappingText, std::string_view inputText,
                                                     DebugFileNames debugFiles) const {
  RequireXmlLibraries();
  // Done before parsing, so that a request that fails to parse can still leave its copies.
  if (DebugCopiesWanted()) {
    WriteMappingCopy(debugFiles.mapping, mappingText);
    WriteInputCopy(debugFiles.input, inputText, mappingText);
  }
  const DomDocument input = ParseMappedDocument(inputText);
  const Mapping mapping(mappingText);
  // Just these two modes, matched with case, hash passwords; an empty mode string keeps them.
  const bool hashes = modeString_ == "XMLCE" || modeString_ == "XMLSE";
  return WalkInput(ExpectElement(&mapping.Root(), Token::zqDocMapping), *input->getDocumentElement(), dialect_,
                   hashes ? PasswordMode::Hash : PasswordMode::Keep);
}

char* ZQXMLComplexEntry::Render(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                                Connection connection, bool withXmlDeclaration) const {
  RequireXmlLibraries();
  const bool debugging = DebugCopiesWanted();
  if (debugging) WriteMappingCopy("zqGetMapping.xml", mappingText);
  const Mapping mapping(mappingText);
  const Declaration& root = ExpectElement(&mapping.Root(), Token::zqDocMapping);

  // Returns before the declaration is added when the walk gives no element. The text then stays
  // empty, and Render returns null instead of a lone declaration.
  const auto render = [&](Connection parameters, Passwords passwords, ZQGNString& text) {
    Tree tree;
    const std::optional<Element> reply = WalkOutput(root, topLists, parameters, dialect_, passwords, tree);
    if (!reply) return;
    if (withXmlDeclaration) {
      AppendXmlDeclaration(ReplyEncodingName(), text);
      text.AppendChar('\n');
    }
    SerializeDOMNode(0, reply->AsNode(), text);
  };

  ZQGNString text;
  render(connection, Passwords::Written, text);
  if (text.IsEmpty()) return nullptr;
  if (debugging) {
    ZQGNString masked;
    // Rendered a second time with masked passwords, and with a connection whose SetPasswordType
    // does nothing, so that the caller's list is changed by the first walk alone.
    render(connection.ReadOnlyCopy(), Passwords::Masked, masked);
    WriteDebugCopy("zqGetOutput.xml", masked.GetString());
  }
  // Ownership of the buffer passes to the caller, who must free it.
  return text.Detach();
}

void ZQXMLComplexEntryCreateSet::CreateFromXML(std::string_view mappingText, std::string_view inputText,
                                               ComplexEntryCreateRecordList& out) const {
  ToCreateRecords(ParseAndWalk(mappingText, inputText, {"zqCreateMapping.xml", "zqCreateInput.xml"}), out);
}

void ZQXMLComplexEntryCreateSet::SetFromXML(std::string_view mappingText, std::string_view inputText,
                                            ComplexEntrySetRecordList& out) const {
  ToSetRecords(ParseAndWalk(mappingText, inputText, {"zqSetMapping.xml", "zqSetInput.xml"}), out);
}

char* ZQXMLComplexEntryGet::GetToXML(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                                     ZQPropList* connectionParameters, bool withXmlDeclaration) const {
  // Writable, so that SetPasswordType reaches the caller's list.
  return Render(mappingText, topLists, Connection::Writable(connectionParameters), withXmlDeclaration);
}

void ZQXMLComplexEntryService::ServiceFromXML(std::string_view mappingText, std::string_view inputText,
                                              ComplexEntrySetRecordList& out) const {
  ToSetRecords(ParseAndWalk(mappingText, inputText, {"zqServiceMapping.xml", "zqServiceInput.xml"}), out);
}

char* ZQXMLComplexEntryService::ServiceToXML(std::string_view mappingText, const ComplexEntryGetRecordList* topLists,
                                             const ZQPropList* connectionParameters, bool withXmlDeclaration) const {
  return Render(mappingText, topLists, Connection::ReadOnly(connectionParameters), withXmlDeclaration);
}

}  // namespace zqxml
