#include "xml/sources/input_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/file.h"
#include "util/numbers.h"
#include "xml/setup/runtime.h"
#include "xml/sources/remote_source.h"

namespace zqxml {

namespace {

// Where a temporary file may be made.
const char* TemporaryDirectory() {
  const char* const directory = secure_getenv("TMPDIR");
  return directory != nullptr && *directory != '\0' ? directory : "/tmp";
}

std::atomic<size_t> pipeHeldAtMost = kPipeHeldAtMost;

}  // namespace

void SetPipeHeldAtMost(size_t bytes) noexcept { pipeHeldAtMost = bytes; }

// What a pipe or FIFO gave ahead of its parse, to be given to the parse again: in memory up to kPipeHeldInMemory
// bytes, then in an unlinked temporary file, which no other process can open and which goes with its descriptor, up to
// SetPipeHeldAtMost bytes in all.
class PipeHold {
 public:
  // False where the bytes could not be kept; Failure() or LackedMemory() then says why. Called by the parser, it throws
  // nothing.
  bool Keep(std::string_view bytes) noexcept {
    try {
      return KeepOrThrow(bytes);
    } catch (const std::bad_alloc&) {
      lackedMemory_ = true;
      return false;
    }
  }

  // Gives what was kept, from its start: 0 at its end, -1 where the temporary file cannot be read.
  ssize_t Give(std::span<char> buffer) {
    if (!spill_) {
      const size_t count = std::string_view(memory_.data(), memory_.size())
                               .substr(std::min(given_, memory_.size()))
                               .copy(buffer.data(), buffer.size());
      given_ += count;
      if (count == 0) std::vector<char>().swap(memory_);
      return static_cast<ssize_t>(count);
    }
    if (given_ == 0 && lseek(spill_->Descriptor(), 0, SEEK_SET) != 0) return -1;
    const ssize_t count = spill_->Read(buffer);
    if (count > 0) given_ += static_cast<size_t>(count);
    return count;
  }

  const std::string& Failure() const { return failure_; }
  bool LackedMemory() const { return lackedMemory_; }

 private:
  bool KeepOrThrow(std::string_view bytes) {
    if (!failure_.empty()) return false;
    held_ += bytes.size();
    if (const size_t most = pipeHeldAtMost; held_ > most) return Fail(std::to_string(most) + " that may be held");
    if (!spill_ && held_ <= kPipeHeldInMemory) {
      if (memory_.capacity() < held_) {
        memory_.reserve(std::min(kPipeHeldInMemory, std::max(held_, 2 * memory_.capacity())));
      }
      memory_.insert(memory_.end(), bytes.begin(), bytes.end());
      return true;
    }
    if (!spill_) {
      spill_ = std::make_unique<File>(TemporaryDirectory(), O_TMPFILE | O_RDWR, S_IRUSR | S_IWUSR);
      if (!spill_->IsOpen()) return FailToSpill(errno);
      if (const int error = WriteEvery(spill_->Descriptor(), {memory_.data(), memory_.size()}); error != 0) {
        return FailToSpill(error);
      }
      std::vector<char>().swap(memory_);
    }
    const int error = WriteEvery(spill_->Descriptor(), bytes);
    return error == 0 || FailToSpill(error);
  }

  bool FailToSpill(int error) {
    return Fail(std::to_string(kPipeHeldInMemory) + " kept in memory, and no temporary file in " +
                TemporaryDirectory() + " could keep them: " + std::strerror(error));
  }

  // Names the bytes held, which the parser's reading ahead takes beyond the version.
  bool Fail(const std::string& limit) {
    failure_ =
        std::to_string(held_) + " bytes of a pipe were read while its version was searched for, more than the " + limit;
    return false;
  }

  std::vector<char> memory_;
  std::unique_ptr<File> spill_;
  size_t given_ = 0;
  size_t held_ = 0;
  std::string failure_;
  bool lackedMemory_ = false;
};

// A file that its parse reads. One that may be read again from its start is read again where it can seek, and what a
// pipe, FIFO or device gave is kept until it is known not to be needed again.
class FileStream final : public xercesc::BinInputStream {
 public:
  enum class Reading { Once, MaybeAgain };

  FileStream(const char* path, Reading reading)
      : file_(path, O_RDONLY),
        rereadFrom_(RereadableStart(file_)),
        isHolding_(reading == Reading::MaybeAgain && rereadFrom_ < 0) {}

  bool IsOpen() const { return file_.IsOpen(); }
  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return nullptr; }

  std::string_view Start() const { return {start_.data(), startSize_}; }
  bool HasFailed() const { return hasFailed_; }
  const PipeHold& Hold() const { return hold_; }

  // What it gave from a pipe need not be kept any longer. Why it could not be kept, if so, is still to be told.
  void StopHolding() {
    isHolding_ = false;
    if (!isReplaying_ && hold_.Failure().empty() && !hold_.LackedMemory()) hold_ = PipeHold();
  }

  // Makes the next reading start at the file's start. False when the file cannot be read again.
  bool Rewind() {
    if (rereadFrom_ >= 0) return lseek(file_.Descriptor(), rereadFrom_, SEEK_SET) == rereadFrom_;
    if (!isHolding_) return false;
    isHolding_ = false;
    isReplaying_ = true;
    return true;
  }

  // 0 at the end, or where reading or keeping failed: the parser then reports a document cut short, and the caller
  // asks why. An exception would make the parser leak.
  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    const std::span<char> bytes(reinterpret_cast<char*>(buffer), capacity);
    ssize_t count = isReplaying_ ? hold_.Give(bytes) : 0;
    if (count == 0) {
      if (std::exchange(isReplaying_, false)) hold_ = PipeHold();  // All of it has been given again.
      count = file_.Read(bytes);
      hasFailed_ = hasFailed_ || count < 0;
      if (count > 0 && isHolding_ && !hold_.Keep({bytes.data(), static_cast<size_t>(count)})) count = 0;
    }
    if (count <= 0) return 0;
    const std::string_view read(bytes.data(), static_cast<size_t>(count));
    if (position_ < start_.size()) startSize_ += read.copy(start_.data() + startSize_, start_.size() - startSize_);
    position_ += static_cast<XMLFilePos>(count);
    return read.size();
  }

 private:
  // Where a regular file was opened, or -1 for a pipe, FIFO or device, which can be read only once.
  static off_t RereadableStart(const File& file) {
    struct stat status = {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return lseek(file.Descriptor(), 0, SEEK_CUR);
  }

  File file_;
  off_t rereadFrom_;
  std::array<char, InputDocument::kStartSize> start_{};
  size_t startSize_ = 0;
  PipeHold hold_;
  bool isHolding_;
  bool isReplaying_ = false;
  bool hasFailed_ = false;
  XMLFilePos position_ = 0;
};

namespace {

// Gives the parser a file that the document keeps, so that it may be read again.
class KeptFileSource final : public xercesc::InputSource {
 public:
  KeptFileSource(const char* path, FileStream& file) : InputSource(WithoutCredentials(path).c_str()), file_(file) {}

  xercesc::BinInputStream* makeStream() const override { return new Stream(file_); }

 private:
  class Stream final : public xercesc::BinInputStream {
   public:
    explicit Stream(FileStream& file) : file_(file) {}
    XMLFilePos curPos() const override { return position_; }
    const XMLCh* getContentType() const override { return nullptr; }
    XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
      const XMLSize_t count = file_.readBytes(buffer, capacity);
      position_ += count;
      return count;
    }

   private:
    FileStream& file_;
    XMLFilePos position_ = 0;
  };

  FileStream& file_;
};

// Xerces's own file source recodes and normalises the path; this one opens exactly what the caller named, when the
// parser asks for it.
class FileSource final : public xercesc::InputSource {
 public:
  FileSource(std::string path, std::string_view name)
      : InputSource(WithoutCredentials(name).c_str()), path_(std::move(path)) {}

  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<FileStream>(path_.c_str(), FileStream::Reading::Once);
    return stream->IsOpen() ? stream.release() : nullptr;
  }

 private:
  std::string path_;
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
  file_ = std::make_unique<FileStream>(document_.fileName, FileStream::Reading::MaybeAgain);
  if (!file_->IsOpen()) throw CannotOpen(document_.fileName);
}

InputDocument::~InputDocument() = default;

bool InputDocument::CanReadAgain() const { return document_.docType != ZQ_DOC_URL; }

std::unique_ptr<xercesc::InputSource> InputDocument::Source() {
  if (!file_) return MakeInputSource(&document_);
  return std::make_unique<KeptFileSource>(document_.fileName, *file_);
}

void InputDocument::Settle() {
  if (file_) file_->StopHolding();
}

void InputDocument::ThrowIfUnread() const {
  if (!file_) return;
  if (file_->HasFailed()) throw CannotOpen(document_.fileName);
  if (file_->Hold().LackedMemory()) throw std::bad_alloc();
  if (!file_->Hold().Failure().empty()) throw ZQXMLException(Message::XmlFailure, file_->Hold().Failure());
}

std::unique_ptr<xercesc::InputSource> InputDocument::SourceAgain() {
  ThrowIfUnread();
  if (file_ && !file_->Rewind()) throw CannotOpen(document_.fileName);
  return Source();
}

std::string_view InputDocument::Start() const {
  if (document_.docType == ZQ_DOC_MEMORY) return std::string_view(document_.text).substr(0, kStartSize);
  return file_ ? file_->Start() : std::string_view();
}

}  // namespace zqxml
