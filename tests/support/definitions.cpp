/*
 * Drives the exports that parse, list and rewrite definition documents, turning error statuses
 * into exceptions through Check. A parse fills a stream, its items and their application names,
 * and Rewrite then walks these to build one document. Items and names run in parallel, so one
 * index serves both.
 */
#include "support/definitions.h"

#include "copy_object.h"
#include "structs/text_of.h"

namespace zqxml::test {
namespace {

// For the two kinds that no export writes.
void TakeOutUnwritable(const ZQXMLParsedStream& stream, const ZQStructItem& item, const char* applicationName) {
  // Receives every number the two calls report; the values are dropped, so the lock block call can
  // pass it twice.
  uint32_t number = 0;
  if (item.objectType == ZQ_OBJECT_FORM_DATA) {
    // Owned frees what the call delivers, even if Check throws.
    Owned<char*> mapping;
    Owned<char*> block;
    Check([&](ZQStatusList* status) {
      return GetSchemaDataFromXML(&stream, item.name, applicationName, &*mapping, &*block, &number, status);
    });
  } else if (item.objectType == ZQ_OBJECT_LOCK_BLOCK) {
    Owned<ZQObjectNameList> objects;
    Check([&](ZQStatusList* status) {
      return GetLockBlockFromXML(&stream, item.name, &*objects, nullptr, &number, &number, status);
    });
  }
}

}  // namespace

Parser::Parser() {
  Check([&](ZQStatusList* status) { return CreateXMLParserHandle(&handle_, status); });
}

ParsedDefinitions::ParsedDefinitions(const ZQXMLInputDoc& input, const ZQStructItemList* selection) {
  // Freed when the constructor returns, while Rewrite uses the stream later, so the stream must
  // not depend on a living parser.
  Parser parser;
  Check([&](ZQStatusList* status) {
    return ParseXMLDocument(parser, &input, selection, &stream, &*items, &*applicationNames, status);
  });
}

ParsedDefinitions::ParsedDefinitions(Parser& parser, const ZQXMLInputDoc& input) {
  Check([&](ZQStatusList* status) {
    return ParseXMLDocument(parser, &input, nullptr, &stream, &*items, &*applicationNames, status);
  });
}

std::string ParsedDefinitions::Rewrite(uint32_t version) const {
  std::string text;
  // The delivered text lives until the end of this statement, long enough to be appended. Null
  // adds nothing.
  const auto append = [&](auto call) { text += TextOf(Delivered(call).get()); };
  append([](ZQXMLOutputDoc* out, ZQStatusList* status) { return SetDocHeaderToXML(out, 1, status); });
  for (uint32_t i = 0; i < items->count; ++i) {
    // Comes before the copy so that these kinds are read as well; a failure here ends the whole
    // rewrite.
    TakeOutUnwritable(stream, items->items[i], applicationNames->names[i]);
    append([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
      return CopyObject(&stream, &items->items[i], applicationNames->names[i], version, out, status);
    });
  }
  append([](ZQXMLOutputDoc* out, ZQStatusList* status) { return SetDocFooterToXML(out, 1, status); });
  return text;
}

Owned<ZQObjectNameList> ListObjects(const ZQXMLInputDoc& input) {
  Parser parser;
  return ListObjects(parser, input);
}

// Lets a caller reuse one parser over several documents; the returned list owns its names.
Owned<ZQObjectNameList> ListObjects(Parser& parser, const ZQXMLInputDoc& input) {
  Owned<ZQObjectNameList> names;
  Check([&](ZQStatusList* status) { return GetListXMLObjects(parser, &input, &*names, status); });
  return names;
}

}  // namespace zqxml::test
