#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "entry/calls.h"
#include "entry/reading.h"
#include "xml/parsers.h"
#include "zqxml/documents.h"

namespace zqxml {

// A parsed document and the first element of one call in it. The parts of the call are found by name at any depth
// inside that element, never by position and never outside it.
class CallReader {
 public:
  // Throws when the document cannot be parsed or does not hold the call.
  CallReader(const EntryCall& call, const ZQXMLInputDoc* in, ZQStatusList& status);

  // Either output may be null. The name goes into a buffer of ZQ_NAME_SIZE bytes.
  void ReadDocRoot(char* formName, uint32_t* docVersion) const;

  const DomElement& Root() const { return root_; }

  // Null when there is none.
  const DomElement* Request() const { return First(ToUtf16(call_.request)); }
  const DomElement* Reply() const { return First(ToUtf16(call_.reply)); }
  const DomElement* First(std::u16string_view name) const;

  DomElements All(std::u16string_view name) const;

  // These refuse the document with that text when there is none.
  const DomElement& RequireFirst(std::u16string_view name, std::string_view missingText) const;
  DomElements RequireAll(std::u16string_view name, std::string_view missingText) const;

  // Adds a warning or an error about the document without stopping the reading.
  void Report(uint32_t messageType, std::string_view text);

  // What the export returns after the reports so far. Warnings alone are a success.
  uint32_t Result() const { return result_; }

 private:
  struct NamedElement {
    std::u16string_view name;
    const DomElement* element;
  };

  const EntryCall& call_;
  ZQStatusList& status_;
  DomDocument document_;
  const DomElement& root_;
  std::vector<NamedElement> index_;  // In document order: walking a large DOM for each search would be too slow.
  uint32_t result_ = ZQ_STATUS_OK;
};

}  // namespace zqxml
