#pragma once

#include <memory>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

#include "zqxml/documents.h"

namespace zqxml {

// Reads the bytes where they are: they must outlive the source.
std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::string_view bytes);

// Likewise, for a text that is decoded already: an encoding that it declares does not count.
std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::u16string_view text);

// Throws Message::BadDocumentKind with the kind, or Message::XmlFailure for a null document or text.
// A file or URL that cannot be opened is the parser's to report.
std::unique_ptr<xercesc::InputSource> MakeInputSource(const ZQXMLInputDoc* document);

class FileStream;

// What a pipe or FIFO may keep in memory until its version is known. Beyond that, the rest waits in an unlinked
// temporary file, up to kPipeHeldAtMost in all: a pipe that gives more before its version is refused. Only images may
// come before a version, and that is room for many more of them than a real document holds.
inline constexpr size_t kPipeHeldInMemory = size_t{1} << 20;
inline constexpr size_t kPipeHeldAtMost = size_t{1} << 30;

// Sets the most that a pipe may give before its version, kPipeHeldAtMost unless set: for a test of what lies beyond
// it, which need not write a gibibyte.
void SetPipeHeldAtMost(size_t bytes) noexcept;

// A definition document, which its parse reads once, unless the parse finds it of an older version: then it is read
// again from its start to be migrated. A file is opened once, so that a FIFO or a pipe can be read: a file that can
// seek is read again through the same descriptor, and what a pipe or FIFO gave is kept until its version is known.
class InputDocument {
 public:
  // Throws as MakeInputSource does, and Message::CannotOpenInput with the name of a file that cannot be opened.
  explicit InputDocument(const ZQXMLInputDoc* document);
  ~InputDocument();
  InputDocument(const InputDocument&) = delete;
  InputDocument& operator=(const InputDocument&) = delete;

  // False for a URL, which is fetched once, for its parse.
  bool CanReadAgain() const;

  // The document for its parse.
  std::unique_ptr<xercesc::InputSource> Source();

  // Its version is known to be current: what a pipe gave need not be kept.
  void Settle();

  // After a parse, which takes a file that could not be read further as ended there: throws
  // Message::CannotOpenInput with the name of a file that could not be read, and Message::XmlFailure where what a pipe
  // gave could not be kept.
  void ThrowIfUnread() const;

  // The whole document again, from its start. Throws as ThrowIfUnread does.
  std::unique_ptr<xercesc::InputSource> SourceAgain();

  // As many of the document's first bytes as have been read, and no more than kStartSize.
  static constexpr size_t kStartSize = 1023;
  std::string_view Start() const;

 private:
  const ZQXMLInputDoc& document_;
  std::unique_ptr<FileStream> file_;
};

}  // namespace zqxml
