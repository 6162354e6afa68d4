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

// A document that is looked into before it is parsed. A file is opened once and what was looked at is kept for the
// parse, so that a FIFO or a pipe can be read and the file cannot change in between.
class InputDocument {
 public:
  // Throws as MakeInputSource does, and Message::CannotOpenInput with the name of a file that cannot be opened.
  explicit InputDocument(const ZQXMLInputDoc* document);
  ~InputDocument();
  InputDocument(const InputDocument&) = delete;
  InputDocument& operator=(const InputDocument&) = delete;

  // The document's first bytes: at least that many, unless it is shorter. A URL is not fetched for this and shows
  // none. Throws Message::CannotOpenInput with the name of a file that cannot be read.
  std::string_view Peek(size_t count);

  // Whether Peek shows all there is.
  bool IsWhole() const;

  // The whole document, for its one parse.
  std::unique_ptr<xercesc::InputSource> Source();

 private:
  const ZQXMLInputDoc& document_;
  std::unique_ptr<FileStream> file_;
};

}  // namespace zqxml
