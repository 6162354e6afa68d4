// Definition documents through the public API. Whatever fails throws CallFailed.
#pragma once

#include <cstdint>
#include <string>

#include "structs/owned.h"
#include "support/checked_calls.h"
#include "zqxml/reading.h"

namespace zqxml::test {

// A parser handle that frees itself. It converts to the pointer that the exports take.
class Parser {
 public:
  Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  ~Parser() { FreeZQXMLParserHandleInternal(&handle_, 0); }

  operator ZQXMLParserHandle*() { return &handle_; }

 private:
  ZQXMLParserHandle handle_{};
};

// All that a parse hands out.
struct ParsedDefinitions {
  ParsedDefinitions() = default;
  explicit ParsedDefinitions(const ZQXMLInputDoc& input, const ZQStructItemList* selection = nullptr);
  ParsedDefinitions(Parser& parser, const ZQXMLInputDoc& input);
  ParsedDefinitions(const ParsedDefinitions&) = delete;
  ParsedDefinitions& operator=(const ParsedDefinitions&) = delete;
  ~ParsedDefinitions() { FreeZQXMLParsedStreamInternal(&stream, 0); }

  // Takes every object out, and writes those that can be written under one root.
  std::string Rewrite(uint32_t version = ZQ_CURRENT_DOC_VERSION) const;

  ZQXMLParsedStream stream{};
  Owned<ZQStructItemList> items;
  Owned<ZQNameList> applicationNames;
};

Owned<ZQObjectNameList> ListObjects(const ZQXMLInputDoc& input);
Owned<ZQObjectNameList> ListObjects(Parser& parser, const ZQXMLInputDoc& input);

}  // namespace zqxml::test
