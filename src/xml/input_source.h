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

// A document that is looked into before it is parsed. A file is opened once, so that a FIFO or a pipe can be read. A
// file that can seek holds no more than the last bytes looked at, and is read from its start again for the parse; a
// pipe or FIFO keeps all that was looked at for the parse.
class InputDocument {
 public:
  // Throws as MakeInputSource does, and Message::CannotOpenInput with the name of a file that cannot be opened.
  explicit InputDocument(const ZQXMLInputDoc* document);
  ~InputDocument();
  InputDocument(const InputDocument&) = delete;
  InputDocument& operator=(const InputDocument&) = delete;

  // The document's bytes from offset on: at least count of them, unless it ends first. The offset never goes back:
  // what lies before the last one may be gone. A URL is not fetched for this and shows none. Throws
  // Message::CannotOpenInput with the name of a file that cannot be read.
  std::string_view Peek(size_t offset, size_t count);

  // Whether the last Peek reached the document's end.
  bool IsWhole() const;

  // The whole document, for its one parse. Throws Message::CannotOpenInput with the name of a file that cannot be
  // read again.
  std::unique_ptr<xercesc::InputSource> Source();

 private:
  const ZQXMLInputDoc& document_;
  std::unique_ptr<FileStream> file_;
};

}  // namespace zqxml
