#include "xml/input_source.h"

#include <fcntl.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLURL.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/file.h"
#include "util/numbers.h"
#include "xml/remote_source.h"
#include "xml/runtime.h"
#include "xml/transcode.h"

namespace zqxml {

// Gives the parser first what was read ahead of it.
class FileStream final : public xercesc::BinInputStream {
 public:
  explicit FileStream(const char* path) : file_(path, O_RDONLY) {}

  bool IsOpen() const { return file_.IsOpen(); }
  bool HasEnded() const { return hasEnded_; }
  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return nullptr; }

  // Keeps at least count bytes ahead unless the file ends first. False when reading fails.
  bool ReadAhead(size_t count) {
    const size_t kept = ahead_.size();
    if (kept >= count || hasEnded_) return true;
    ahead_.resize(count);
    const ssize_t read = file_.Read(std::span(ahead_).subspan(kept));
    if (read < 0) {
      ahead_.resize(kept);
      return false;
    }
    ahead_.resize(kept + static_cast<size_t>(read));
    hasEnded_ = ahead_.size() < count;
    return true;
  }

  std::string_view Ahead() const { return ahead_; }

  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    char* const bytes = reinterpret_cast<char*>(buffer);
    const ssize_t count = taken_ < ahead_.size() ? TakeAhead(bytes, capacity) : file_.Read({bytes, capacity});
    if (count < 0) return 0;  // The parser then reports a document cut short. An exception would make it leak.
    position_ += static_cast<XMLFilePos>(count);
    return static_cast<XMLSize_t>(count);
  }

 private:
  ssize_t TakeAhead(char* bytes, size_t capacity) {
    const size_t count = std::string_view(ahead_).substr(taken_).copy(bytes, capacity);
    taken_ += count;
    if (taken_ == ahead_.size()) {
      std::string().swap(ahead_);
      taken_ = 0;
    }
    return static_cast<ssize_t>(count);
  }

  File file_;
  std::string ahead_;
  size_t taken_ = 0;
  bool hasEnded_ = false;
  XMLFilePos position_ = 0;
};

namespace {

// Xerces's own file source recodes and normalises the path; this one opens exactly what the caller named, when the
// parser asks for it.
class FileSource final : public xercesc::InputSource {
 public:
  explicit FileSource(const char* path) : InputSource(path), path_(path) {}

  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<FileStream>(path_);
    return stream->IsOpen() ? stream.release() : nullptr;
  }

 private:
  const char* path_;
};

// A file that is open already can be read only once.
class OpenFileSource final : public xercesc::InputSource {
 public:
  OpenFileSource(const char* path, std::unique_ptr<FileStream> stream)
      : InputSource(path), stream_(std::move(stream)) {}

  xercesc::BinInputStream* makeStream() const override { return stream_.release(); }

 private:
  mutable std::unique_ptr<FileStream> stream_;
};

// Like any system id, a name that is no absolute URL is a file.
std::unique_ptr<xercesc::InputSource> MakeUrlSource(const char* name) {
  xercesc::XMLURL url;
  if (!xercesc::XMLURL::parse(ToUtf16(name).c_str(), url) || url.isRelative())
    return std::make_unique<FileSource>(name);
  if (url.getProtocol() == xercesc::XMLURL::File) return std::make_unique<xercesc::URLInputSource>(url);
  return MakeRemoteSource(name);
}

const ZQXMLInputDoc& Checked(const ZQXMLInputDoc* document) {
  RequireXmlLibraries();
  if (document == nullptr) throw ZQXMLException(Message::XmlFailure);
  if (document->docType < ZQ_DOC_MEMORY || document->docType > ZQ_DOC_URL) {
    throw ZQXMLException(Message::BadDocumentKind, FormatUnsigned(document->docType));
  }
  if (document->text == nullptr) throw ZQXMLException(Message::XmlFailure);
  return *document;
}

}  // namespace

std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::string_view bytes) {
  RequireXmlLibraries();
  auto source =
      std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), u"");
  source->setCopyBufToStream(false);
  return source;
}

std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::u16string_view text) {
  auto source =
      MakeMemorySource(std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)));
  source->setEncoding(xercesc::XMLUni::fgXMLChEncodingString);
  return source;
}

std::unique_ptr<xercesc::InputSource> MakeInputSource(const ZQXMLInputDoc* document) {
  const ZQXMLInputDoc& checked = Checked(document);
  if (checked.docType == ZQ_DOC_MEMORY) return MakeMemorySource(checked.text);
  if (checked.docType == ZQ_DOC_FILE) return std::make_unique<FileSource>(checked.fileName);
  return MakeUrlSource(checked.url);
}

InputDocument::InputDocument(const ZQXMLInputDoc* document) : document_(Checked(document)) {
  if (document_.docType != ZQ_DOC_FILE) return;
  file_ = std::make_unique<FileStream>(document_.fileName);
  if (!file_->IsOpen()) throw ZQXMLException(Message::CannotOpenInput, document_.fileName);
}

InputDocument::~InputDocument() = default;

std::string_view InputDocument::Peek(size_t count) {
  if (document_.docType == ZQ_DOC_MEMORY) return document_.text;
  if (!file_) return {};
  if (!file_->ReadAhead(count)) throw ZQXMLException(Message::CannotOpenInput, document_.fileName);
  return file_->Ahead();
}

bool InputDocument::IsWhole() const { return document_.docType != ZQ_DOC_FILE || (file_ && file_->HasEnded()); }

std::unique_ptr<xercesc::InputSource> InputDocument::Source() {
  if (document_.docType != ZQ_DOC_FILE) return MakeInputSource(&document_);
  return std::make_unique<OpenFileSource>(document_.fileName, std::move(file_));
}

}  // namespace zqxml
