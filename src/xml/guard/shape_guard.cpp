#include "xml/guard/shape_guard.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/exception.h"
#include "xml/guard/document_reading.h"
#include "xml/guard/encoding_names.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

constexpr size_t kReadSize = size_t{48} * 1024;  // As much as the parser asks for at once.

// The bytes of the document, the head that was read to decide how to read it first.
class Bytes {
 public:
  Bytes(std::unique_ptr<xercesc::BinInputStream> stream, std::pmr::memory_resource* memory)
      : stream_(std::move(stream)), head_(nullptr, Release{memory}) {}

  const xercesc::BinInputStream& Stream() const { return *stream_; }

  // Reads until `enough` holds for the head, or the stream ends. The head is not filled before the stream writes it:
  // most documents are far shorter than it, and every parse makes one.
  template <class Enough>
  void ReadHead(const Enough& enough) {
    while (!enough(std::span<const uint8_t>(head_.get(), headSize_), ended_) && !ended_) {
      Head larger = Allocate(headSize_ + kReadSize);
      std::copy_n(head_.get(), headSize_, larger.get());
      head_ = std::move(larger);
      const XMLSize_t read = stream_->readBytes(head_.get() + headSize_, kReadSize);
      headSize_ += read;
      ended_ = read == 0;
    }
  }

  void Skip(size_t count) { taken_ += count; }

  // Gives the head first, then the rest of the stream.
  XMLSize_t Read(XMLByte* buffer, XMLSize_t capacity) {
    if (taken_ < headSize_) {
      const size_t count = std::min(capacity, headSize_ - taken_);
      std::memcpy(buffer, head_.get() + taken_, count);
      taken_ += count;
      if (taken_ == headSize_) {
        head_.reset();
        headSize_ = taken_ = 0;
      }
      return count;
    }
    return ended_ ? 0 : stream_->readBytes(buffer, capacity);
  }

 private:
  // Gives a head back to the memory that it came from.
  struct Release {
    std::pmr::memory_resource* memory;
    size_t size = 0;
    void operator()(uint8_t* bytes) const { memory->deallocate(bytes, size); }
  };
  using Head = std::unique_ptr<uint8_t[], Release>;

  Head Allocate(size_t size) const {
    std::pmr::memory_resource* const memory = head_.get_deleter().memory;
    return Head(static_cast<uint8_t*>(memory->allocate(size, 1)), Release{memory, size});
  }

  std::unique_ptr<xercesc::BinInputStream> stream_;
  Head head_;
  size_t headSize_ = 0;
  size_t taken_ = 0;
  bool ended_ = false;
};

class GuardedStream : public xercesc::BinInputStream {
 public:
  GuardedStream(Bytes bytes, DocumentReading reading, NameReader reader, std::pmr::memory_resource* memory,
                GuardedSource::Verdict& verdict)
      : bytes_(std::move(bytes)), reading_(std::move(reading)), reader_(reader), memory_(memory), verdict_(verdict) {}

  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return bytes_.Stream().getContentType(); }
  const XMLCh* getEncoding() const override {
    return reading_.parserEncoding.empty() ? nullptr : reading_.parserEncoding.c_str();
  }

  // The parser reports a document cut short as ill-formed, and ThrowIfCut then says why. An exception from here would
  // make Xerces leak.
  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) final {
    if (verdict_.outOfMemory || !verdict_.failure.empty()) return 0;
    XMLSize_t count = 0;
    try {
      count = Read(buffer, capacity);
    } catch (const std::bad_alloc&) {
      verdict_.outOfMemory = true;
    } catch (const xercesc::OutOfMemoryException&) {
      verdict_.outOfMemory = true;
    } catch (const xercesc::XMLException& failure) {
      verdict_.failure = ToLocalLossy(ViewOf(failure.getMessage()));
    }
    position_ += count;
    return count;
  }

 protected:
  virtual XMLSize_t Read(XMLByte* buffer, XMLSize_t capacity) = 0;

  // How many of the units the counter lets the parser have, with what the verdict keeps of them.
  size_t Admit(ShapeCounter& counter, std::span<const uint8_t> units) {
    const size_t admitted = counter.Admit(units);
    if (admitted < units.size()) verdict_.failure = counter.Cut();
    verdict_.distinctElementNames = counter.DistinctElementNames();
    return admitted;
  }

  Bytes bytes_;
  DocumentReading reading_;
  NameReader reader_;
  std::pmr::memory_resource* memory_;  // For the counter's tables.
  GuardedSource::Verdict& verdict_;

 private:
  XMLFilePos position_ = 0;
};

// Bytes that the parser reads as they are: the guard counts them as they go by.
class CountedStream final : public GuardedStream {
 public:
  using GuardedStream::GuardedStream;

 private:
  XMLSize_t Read(XMLByte* buffer, XMLSize_t capacity) override {
    return Admit(counter_, {buffer, bytes_.Read(buffer, capacity)});
  }

  ShapeCounter counter_{reading_.form, reader_, memory_};
};

// Only the first line, for a parser that refuses the declared encoding.
class FirstLineStream final : public GuardedStream {
 public:
  using GuardedStream::GuardedStream;

 private:
  XMLSize_t Read(XMLByte* buffer, XMLSize_t capacity) override {
    const XMLSize_t count = bytes_.Read(buffer, std::min(capacity, reading_.firstLineBytes - given_));
    given_ += count;
    return count;
  }

  size_t given_ = 0;
};

struct TranscoderDeleter {
  void operator()(xercesc::XMLTranscoder* transcoder) const { delete transcoder; }
};
using Transcoder = std::unique_ptr<xercesc::XMLTranscoder, TranscoderDeleter>;

constexpr size_t kDecodedUnits = size_t{16} * 1024;  // The most that a transcoder decodes at once.

// Nothing where the parser could not make one either.
Transcoder MakeTranscoder(const DocumentReading& reading) {
  xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
  if (reading.restEncoding != xercesc::XMLRecognizer::OtherEncoding) {
    return Transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(reading.restEncoding, result, kDecodedUnits));
  }
  return Transcoder(
      xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(reading.restName.c_str(), result, kDecodedUnits));
}

// Decodes the document with the parser's own transcoder, counts the characters and gives them to the parser as UTF-16,
// which it reads without decoding again.
class DecodedStream final : public GuardedStream {
 public:
  DecodedStream(Bytes bytes, DocumentReading reading, Transcoder transcoder, NameReader reader,
                std::pmr::memory_resource* memory, GuardedSource::Verdict& verdict)
      : GuardedStream(std::move(bytes), std::move(reading), reader, memory, verdict),
        transcoder_(std::move(transcoder)) {
    bytes_.Skip(reading_.firstLineBytes);
    units_.assign(reading_.firstLine.begin(), reading_.firstLine.end());
  }

 private:
  XMLSize_t Read(XMLByte* buffer, XMLSize_t capacity) override {
    if (units_.empty() && !Decode(std::min(capacity / sizeof(char16_t), kDecodedUnits))) return 0;
    if (!counter_) {
      const bool beyondAscii = EndsLinesBeyondAscii({units_.data(), units_.size()});
      counter_.emplace(UnitForm{sizeof(char16_t), std::endian::native == std::endian::big, beyondAscii}, reader_,
                       memory_);
    }
    const size_t count = std::min(units_.size(), capacity / sizeof(char16_t));
    const std::span<const uint8_t> decoded(reinterpret_cast<const uint8_t*>(units_.data()), count * sizeof(char16_t));
    const size_t admitted = Admit(*counter_, decoded);
    std::memcpy(buffer, decoded.data(), admitted);
    units_.erase(units_.begin(), units_.begin() + static_cast<std::ptrdiff_t>(count));
    return admitted;
  }

  // False at the end of the document.
  bool Decode(size_t most) {
    units_.resize(most);
    sizes_.resize(most);
    while (true) {
      if (raw_.size() == rawTaken_ || stalled_) {
        raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(rawTaken_));
        rawTaken_ = 0;
        const size_t kept = raw_.size();
        raw_.resize(kept + kReadSize);
        const XMLSize_t read = bytes_.Read(raw_.data() + kept, kReadSize);
        raw_.resize(kept + read);
        if (read == 0 && (kept == 0 || stalled_)) break;
        stalled_ = false;
      }
      XMLSize_t eaten = 0;
      const XMLSize_t decoded = transcoder_->transcodeFrom(raw_.data() + rawTaken_, raw_.size() - rawTaken_,
                                                           units_.data(), most, eaten, sizes_.data());
      rawTaken_ += eaten;
      stalled_ = decoded == 0 && eaten == 0;  // The rest is part of a character.
      if (decoded != 0) {
        units_.resize(decoded);
        return true;
      }
    }
    units_.clear();
    return false;
  }

  Transcoder transcoder_;
  std::optional<ShapeCounter> counter_;
  std::vector<uint8_t> raw_;
  size_t rawTaken_ = 0;
  bool stalled_ = false;
  std::vector<char16_t> units_;  // Decoded and not yet given.
  std::vector<unsigned char> sizes_;
};

// What the parser owns of a stream that its source keeps. Deleting it closes nothing, and forgetting it leaks no more
// than itself.
class StandIn final : public xercesc::BinInputStream {
 public:
  explicit StandIn(xercesc::BinInputStream& stream) : stream_(stream) {}

  XMLFilePos curPos() const override { return stream_.curPos(); }
  const XMLCh* getContentType() const override { return stream_.getContentType(); }
  const XMLCh* getEncoding() const override { return stream_.getEncoding(); }
  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override { return stream_.readBytes(buffer, capacity); }

 private:
  xercesc::BinInputStream& stream_;
};

}  // namespace

GuardedSource::~GuardedSource() = default;

GuardedSource::GuardedSource(const xercesc::InputSource& source, NameReader reader, GuardRoom& room)
    : source_(source), reader_(reader), memory_(room.Bytes()), spares_(room.Spares()), lending_(spares_) {
  setSystemId(source.getSystemId());
  setPublicId(source.getPublicId());
  setIssueFatalErrorIfNotFound(source.getIssueFatalErrorIfNotFound());
}

xercesc::BinInputStream* GuardedSource::makeStream() const {
  MadeIn<xercesc::BinInputStream> guarded = Guarded();
  if (!guarded) return nullptr;
  streams_.reserve(streams_.size() + 1);
  auto standIn = std::make_unique<StandIn>(*guarded);
  streams_.push_back(std::move(guarded));
  return standIn.release();
}

MadeIn<xercesc::BinInputStream> GuardedSource::Guarded() const {
  std::unique_ptr<xercesc::BinInputStream> stream(source_.makeStream());
  if (!stream) return {nullptr, {}};
  verdict_ = {};
  // As the parser takes it: the source's encoding, else its stream's.
  const XMLCh* const forced = source_.getEncoding() != nullptr ? source_.getEncoding() : stream->getEncoding();
  Bytes bytes(std::move(stream), &memory_);
  std::optional<DocumentReading> reading;
  bytes.ReadHead([&](std::span<const uint8_t> head, bool isWhole) {
    reading = SenseReading(head, isWhole, forced);
    return reading.has_value();
  });
  if (reading->path == DocumentReading::Path::Overlong) {
    verdict_.failure = "an XML declaration longer than " + std::to_string(kDocumentHeadLimit) + " bytes";
  }
  if (reading->path == DocumentReading::Path::Bytes) {
    return MakeIn<xercesc::BinInputStream, CountedStream>(memory_, std::move(bytes), std::move(*reading), reader_,
                                                          &memory_, verdict_);
  }
  if (reading->path == DocumentReading::Path::Decoded) {
    if (Transcoder transcoder = MakeTranscoder(*reading)) {
      return MakeIn<xercesc::BinInputStream, DecodedStream>(memory_, std::move(bytes), std::move(*reading),
                                                            std::move(transcoder), reader_, &memory_, verdict_);
    }
    ThrowIfTranscoderLackedMemory(reading->restName);
    // The parser cannot decode it either, and says so once it is told the encoding or has read the declaration.
    reading->parserEncoding = forced == nullptr ? u"" : forced;
    if (forced != nullptr) reading->firstLineBytes = 0;
  }
  return MakeIn<xercesc::BinInputStream, FirstLineStream>(memory_, std::move(bytes), std::move(*reading), reader_,
                                                          &memory_, verdict_);
}

void GuardedSource::ThrowIfCut() const {
  if (verdict_.outOfMemory || SparesWereLent()) throw std::bad_alloc();
  if (!verdict_.failure.empty()) throw ZQXMLException(Message::XmlFailure, verdict_.failure);
}

}  // namespace zqxml
