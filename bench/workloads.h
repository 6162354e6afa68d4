// The documents that are timed, all made by the library's own exports, and the work that is done on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects.h"
#include "support/definitions.h"

namespace zqxml::bench {

// An application of forms with 60 fields each, and five filters and ten active links for every form.
class DefinitionWork {
 public:
  explicit DefinitionWork(uint32_t formCount);

  const std::string& Text() const { return text_; }

  void Parse() const;
  void List() const;
  void GetAll() const;
  void Write() const;

 private:
  std::string text_;
  test::ParsedDefinitions parsed_;
  std::vector<Object> objects_;
};

// A document of images of 16 KiB, about that many bytes in all. Images state no version, so finding the document's
// version reads to its end.
std::string MakeImages(size_t byteCount);

// The mapping of the web-service documents.
const char* EntryMapping();

// Entries of eight fields, as the reply to a list call and as a web-service document.
class EntryWork {
 public:
  explicit EntryWork(uint32_t entryCount);

  const char* ListReply() const { return listReply_.get(); }
  const char* MappedDocument() const { return mappedDocument_.get(); }

  HeapPtr<char> Push() const;
  void Pull() const;
  HeapPtr<char> Render() const;
  void Map() const;

 private:
  Owned<ZQEntryListFieldValueList> entries_;
  std::vector<ComplexEntryGetRecord> records_;  // They borrow the entries' values.
  HeapPtr<char> listReply_;
  HeapPtr<char> mappedDocument_;
};

}  // namespace zqxml::bench
