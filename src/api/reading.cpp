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
#include "reader/document_head.h"
#include "reader/names_handler.h"
#include "reader/root_handler.h"
#include "structs/items.h"
#include "xml/input_source.h"
#include "xml/parsers.h"

using namespace zqxml;

// Only what is costly to make is kept between documents. The state of a parse is the document parser's.
struct ZQXMLParserBlock {
  // Runs a parse with the reader. A reader whose memory failed during a parse is not fit for another (it may even be
  // left marked as parsing), so it is dropped, and the next parse makes a new one.
  template <class Parse>
  void WithReader(Parse&& parse) {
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
  }

  std::unique_ptr<xercesc::SAX2XMLReader> reader = MakeSaxReader(Namespaces::Off);
};

namespace {

ZQXMLParserBlock& BlockOfHandle(ZQXMLParserHandle* handle) {
  if (handle == nullptr || handle->block == nullptr) throw ZQXMLException(Message::NotInitialised);
  return *handle->block;
}

std::unique_ptr<ZQXMLParsedObjects> ParseObjects(ZQXMLParserBlock& parser, const ZQXMLInputDoc* in,
                                                 const Selection& selection, ZQStatusList* status) {
  InputDocument input(in);
  DocumentHead head;
  parser.WithReader([&](xercesc::SAX2XMLReader& reader) { head = ReadDocumentHead(input, reader); });
  auto source = input.Source();
  std::string upgraded;
  if (head.version < ZQ_CURRENT_DOC_VERSION) {
    upgraded = UpgradeDocument(head.version, *source);
    source = MakeMemorySource(upgraded);
  }

  auto objects = std::make_unique<ZQXMLParsedObjects>();
  parser.WithReader([&](xercesc::SAX2XMLReader& reader) {
    ZQXMLDocumentParser::Parse<ZQXMLRootHandler>(reader, *source, status, *objects, selection, head.declaration);
  });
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
