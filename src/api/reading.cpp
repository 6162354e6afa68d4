#include "zqxml/reading.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "api/catch_ladder.h"
#include "api/document_parser.h"
#include "api/parsed_stream.h"
#include "migrate/migration.h"
#include "reader/definition_document.h"
#include "reader/names_handler.h"
#include "reader/root_handler.h"
#include "structs/items.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"

using namespace zqxml;

// Only what is costly to make is kept between documents. The state of a parse is the document parser's.
struct ZQXMLParserBlock {
  // Runs a parse with the reader. A reader whose memory failed during a parse is not fit for another (it may even be
  // left marked as parsing), so it is dropped, and the next parse makes a new one, as after a document that changed it.
  template <class Parse>
  void WithReader(Parse&& parse) {
    if (reader && !ReadsAsNew(*reader)) reader.reset();
    if (!reader) reader = MakeSaxReader(Namespaces::Off);
    try {
      parse(*reader);
    } catch (const std::bad_alloc&) {
      reader.reset();
      throw;
    } catch (const xercesc::OutOfMemoryException&) {
      reader.reset();
      throw;
    }
    // Not kept while the handle waits, with what the document made it hold.
    if (!ReadsAsNew(*reader)) reader.reset();
  }

  std::unique_ptr<xercesc::SAX2XMLReader> reader = MakeSaxReader(Namespaces::Off);
};

namespace {

ZQXMLParserBlock& BlockOfHandle(ZQXMLParserHandle* handle) {
  if (handle == nullptr || handle->block == nullptr) throw ZQXMLException(Message::NotInitialised);
  return *handle->block;
}

// Thrown out of the parse of a document of an older version, which is to be migrated and read again.
struct OlderDocument {
  uint32_t version;
};

// A caller's document, whose parse ends at its first object that is not an image where that states an older version.
class CallersDocument final : public DefinitionDocument {
 public:
  explicit CallersDocument(InputDocument& input) : input_(input) {}

  std::string_view Declaration() const override { return DeclarationOf(input_.Start()); }

  void MeetVersion(std::optional<uint32_t> stated) override {
    const uint32_t version = stated.value_or(ZQ_CURRENT_DOC_VERSION);
    if (version < ZQ_CURRENT_DOC_VERSION && input_.CanReadAgain()) throw OlderDocument{version};
    input_.Settle();
  }

 private:
  InputDocument& input_;
};

// The text that the migration made of a caller's document, which states the version that it was migrated to.
class MigratedDocument final : public DefinitionDocument {
 public:
  explicit MigratedDocument(std::string_view declaration) : declaration_(declaration) {}

  std::string_view Declaration() const override { return declaration_; }
  void MeetVersion(std::optional<uint32_t> /*stated*/) override {}

 private:
  std::string_view declaration_;  // The caller's.
};

void ParseDefinitions(ZQXMLParserBlock& parser, const xercesc::InputSource& source, DefinitionDocument& document,
                      const Selection& selection, ZQStatusList* status, ZQXMLParsedObjects& objects) {
  parser.WithReader([&](xercesc::SAX2XMLReader& reader) {
    ZQXMLDocumentParser::Parse<ZQXMLRootHandler>(reader, source, status, objects, selection, document);
  });
}

// Parses the migrated text of a document of an older version. Its positions are those of the migrated text.
std::unique_ptr<ZQXMLParsedObjects> ParseMigrated(ZQXMLParserBlock& parser, InputDocument& input, uint32_t version,
                                                  const Selection& selection, ZQStatusList* status) {
  const std::string migrated = UpgradeDocument(version, *input.SourceAgain());
  MigratedDocument document(DeclarationOf(input.Start()));
  auto objects = std::make_unique<ZQXMLParsedObjects>();
  try {
    ParseDefinitions(parser, *MakeMemorySource(migrated), document, selection, status, *objects);
  } catch (ZQXMLException& failure) {
    failure.PlaceInMigratedText(version);
    throw;
  }
  return objects;
}

std::unique_ptr<ZQXMLParsedObjects> ParseObjects(ZQXMLParserBlock& parser, const ZQXMLInputDoc* in,
                                                 const Selection& selection, ZQStatusList* status) {
  InputDocument input(in);
  CallersDocument document(input);
  auto objects = std::make_unique<ZQXMLParsedObjects>();
  try {
    ParseDefinitions(parser, *input.Source(), document, selection, status, *objects);
  } catch (const OlderDocument& older) {
    // The images read before the version are read again from the migrated text.
    objects = ParseMigrated(parser, input, older.version, selection, status);
  } catch (const ZQXMLException&) {
    input.ThrowIfUnread();
    throw;
  }
  input.ThrowIfUnread();  // A file that stopped giving after the end of its document still parses.
  objects->BuildIndex();
  return objects;
}

template <class... Outputs>
void EmptyOutputs(Outputs*... outputs) {
  ((outputs != nullptr ? SetToZero(*outputs) : void()), ...);
}

}  // namespace

uint32_t CreateXMLParserHandle(ZQXMLParserHandle* handle, ZQStatusList* status) {
  const auto create = [handle] {
    if (handle == nullptr) throw ZQXMLException(Message::NotInitialised);
    handle->block = std::make_unique<ZQXMLParserBlock>().release();
  };
  return Guarded(status, create, Message::NotInitialised);
}

void FreeZQXMLParserHandleInternal(ZQXMLParserHandle* handle, uint8_t freeSelf) {
  if (handle == nullptr || handle->block == nullptr) return;
  delete std::exchange(handle->block, nullptr);
  if (freeSelf != 0) std::free(handle);
}

uint32_t ParseXMLDocument(ZQXMLParserHandle* handle, const ZQXMLInputDoc* in, const ZQStructItemList* selection,
                          ZQXMLParsedStream* stream, ZQStructItemList* items, ZQNameList* applicationNames,
                          ZQStatusList* status) {
  EmptyOutputs(stream, items, applicationNames);
  return GuardedAfresh(status, [&] {
    auto objects = ParseObjects(BlockOfHandle(handle), in, Selection(selection), status);
    Owned<ZQStructItemList> itemList;
    Owned<ZQNameList> nameList;
    objects->BuildParsedItemLists(*itemList, *nameList);

    // Nothing below can fail, so the caller gets all or nothing.
    if (items != nullptr) *items = itemList.Take();
    if (applicationNames != nullptr) *applicationNames = nameList.Take();
    if (stream != nullptr && !objects->IsEmpty()) stream->first = objects.release();
  });
}

uint32_t GetListXMLObjects(ZQXMLParserHandle* handle, const ZQXMLInputDoc* in, ZQObjectNameList* names,
                           ZQStatusList* status) {
  EmptyOutputs(names);
  return GuardedAfresh(status, [&] {
    Owned<ZQObjectNameList> list;
    BlockOfHandle(handle).WithReader([&](xercesc::SAX2XMLReader& reader) {
      ZQXMLDocumentParser::Parse<ZQXMLGetNamesHandler>(reader, *MakeInputSource(in), status, *list);
    });
    ShrinkToFit(*list);
    if (names != nullptr) *names = list.Take();
  });
}

void FreeZQXMLParsedStreamInternal(ZQXMLParsedStream* stream, uint8_t freeSelf) {
  if (stream == nullptr) return;
  delete std::exchange(stream->first, nullptr);
  if (freeSelf != 0) std::free(stream);
}
