#include "xml/input_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/file.h"
#include "util/numbers.h"
#include "xml/remote_source.h"
#include "xml/runtime.h"

namespace zqxml {

// Gives the parser first what was read ahead of it. A file that can seek keeps only the last window that was looked at
// and is read again from its start; a pipe or FIFO keeps all that was looked at.
class FileStream final : public xercesc::BinInputStream {
 public:
  explicit FileStream(const char* path) : file_(path, O_RDONLY), start_(RereadableStart(file_)) {}

  bool IsOpen() const { return file_.IsOpen(); }
  bool HasEnded() const { return hasEnded_; }
  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return nullptr; }

  // Keeps at least count bytes from offset on, unless the file ends first. The offset may only grow. False when
  // reading fails.
  bool ReadAhead(size_t offset, size_t count) {
    if (start_ >= 0 && offset > aheadOffset_) {
      const size_t dropped = std::min(offset - aheadOffset_, ahead_.size());
      ahead_.erase(0, dropped);
      aheadOffset_ += dropped;
    }
    const size_t kept = ahead_.size();
    const size_t wanted = offset - aheadOffset_ + count;
    if (kept >= wanted || hasEnded_) return true;
    ahead_.resize(wanted);
    const ssize_t read = file_.Read(std::span(ahead_).subspan(kept));
    if (read < 0) {
      ahead_.resize(kept);
      return false;
    }
    ahead_.resize(kept + static_cast<size_t>(read));
    hasEnded_ = ahead_.size() < wanted;
    return true;
  }

  // What was read ahead from offset on.
  std::string_view Ahead(size_t offset) const { return std::string_view(ahead_).substr(offset - aheadOffset_); }

  // Makes the parse start at the file's start. False when the file cannot be read again.
  bool Rewind() {
    if (aheadOffset_ == 0) return true;
    std::string().swap(ahead_);
    aheadOffset_ = 0;
    hasEnded_ = false;
    return lseek(file_.Descriptor(), start_, SEEK_SET) == start_;
  }

  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    char* const bytes = reinterpret_cast<char*>(buffer);
    const ssize_t count = taken_ < ahead_.size() ? TakeAhead(bytes, capacity) : file_.Read({bytes, capacity});
    if (count < 0) return 0;  // The parser then reports a document cut short. An exception would make it leak.
    position_ += static_cast<XMLFilePos>(count);
    return static_cast<XMLSize_t>(count);
  }

 private:
  // Where a regular file was opened, or -1 for a pipe, FIFO or device, which can be read only once.
  static off_t RereadableStart(const File& file) {
    struct stat status = {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return lseek(file.Descriptor(), 0, SEEK_CUR);
  }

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
  off_t start_;
  std::string ahead_;
  size_t aheadOffset_ = 0;  // Where in the file ahead_ begins.
  size_t taken_ = 0;
  bool hasEnded_ = false;
  XMLFilePos position_ = 0;
};

namespace {

// Xerces's own file source recodes and normalises the path; this one opens exactly the path given, when the parser
// asks for it.
class FileSource final : public xercesc::InputSource {
 public:
  FileSource(std::string path, std::string_view name)
      : InputSource(WithoutCredentials(name).c_str()), path_(std::move(path)) {}

  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<FileStream>(path_.c_str());
    return stream->IsOpen() ? stream.release() : nullptr;
  }

 private:
  std::string path_;
};

// A file that is open already can be read only once.
class OpenFileSource final : public xercesc::InputSource {
 public:
  OpenFileSource(const char* path, std::unique_ptr<FileStream> stream)
      : InputSource(WithoutCredentials(path).c_str()), stream_(std::move(stream)) {}

  xercesc::BinInputStream* makeStream() const override { return stream_.release(); }

 private:
  mutable std::unique_ptr<FileStream> stream_;
};

// Like any system id, a name that does not look like a URL is a file. Every other name is a URL as curl parses it, and
// is read as a file only when it is a file URL.
std::unique_ptr<xercesc::InputSource> MakeUrlSource(const char* name) {
  if (!LooksLikeUrl(name)) return std::make_unique<FileSource>(name, name);
  Url url(name);
  if (const auto& path = url.FilePath()) return std::make_unique<FileSource>(*path, name);
  return MakeRemoteSource(std::move(url));
}

ZQXMLException CannotOpen(const char* fileName) {
  return ZQXMLException(Message::CannotOpenInput, WithoutCredentials(fileName));
}

const ZQXMLInputDoc& Checked(const ZQXMLInputDoc* document) {
  RequireXmlLibraries();
  if (document == nullptr) throw ZQXMLException(Message::XmlFailure);
  if (document->docType < ZQ_DOC_MEMORY || document->docType > ZQ_DOC_URL) {
    throw ZQXMLException(Message::BadDocumentKind, FormatUnsigned(document->docType));
  }
  if (document->text == nullptr) throw ZQXMLException(Message::XmlFailure);
  // Opened as a file, a URL would be read from some folder below the working directory.
  if (document->docType == ZQ_DOC_FILE && LooksLikeUrl(document->fileName)) throw CannotOpen(document->fileName);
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
  if (checked.docType == ZQ_DOC_FILE) return std::make_unique<FileSource>(checked.fileName, checked.fileName);
  return MakeUrlSource(checked.url);
}

InputDocument::InputDocument(const ZQXMLInputDoc* document) : document_(Checked(document)) {
  if (document_.docType != ZQ_DOC_FILE) return;
  file_ = std::make_unique<FileStream>(document_.fileName);
  if (!file_->IsOpen()) throw CannotOpen(document_.fileName);
}

InputDocument::~InputDocument() = default;

std::string_view InputDocument::Peek(size_t offset, size_t count) {
  if (document_.docType == ZQ_DOC_MEMORY) {
    const std::string_view text = document_.text;
    return text.substr(std::min(offset, text.size()));
  }
  if (!file_) return {};
  if (!file_->ReadAhead(offset, count)) throw CannotOpen(document_.fileName);
  return file_->Ahead(offset);
}

bool InputDocument::IsWhole() const { return document_.docType != ZQ_DOC_FILE || (file_ && file_->HasEnded()); }

std::unique_ptr<xercesc::InputSource> InputDocument::Source() {
  if (document_.docType != ZQ_DOC_FILE) return MakeInputSource(&document_);
  if (!file_->Rewind()) throw CannotOpen(document_.fileName);
  return std::make_unique<OpenFileSource>(document_.fileName, std::move(file_));
}

}  // namespace zqxml
