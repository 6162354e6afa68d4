#include "xml/input_source.h"

#include <fcntl.h>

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
namespace {

class FileStream final : public xercesc::BinInputStream {
 public:
  explicit FileStream(const char* path) : file_(path, O_RDONLY) {}

  bool IsOpen() const { return file_.IsOpen(); }
  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return nullptr; }

  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    const ssize_t count = file_.Read({reinterpret_cast<char*>(buffer), capacity});
    if (count < 0) return 0;  // The parser then reports a document cut short. An exception would make it leak.
    position_ += static_cast<XMLFilePos>(count);
    return static_cast<XMLSize_t>(count);
  }

 private:
  File file_;
  XMLFilePos position_ = 0;
};

// Xerces's own file source recodes and normalises the path; this one opens exactly what the caller named.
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

// Like any system id, a name that is no absolute URL is a file.
std::unique_ptr<xercesc::InputSource> MakeUrlSource(const char* name) {
  xercesc::XMLURL url;
  if (!xercesc::XMLURL::parse(ToUtf16(name).c_str(), url) || url.isRelative())
    return std::make_unique<FileSource>(name);
  if (url.getProtocol() == xercesc::XMLURL::File) return std::make_unique<xercesc::URLInputSource>(url);
  return MakeRemoteSource(name);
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
  RequireXmlLibraries();
  if (document == nullptr) throw ZQXMLException(Message::XmlFailure);
  if (document->docType < ZQ_DOC_MEMORY || document->docType > ZQ_DOC_URL) {
    throw ZQXMLException(Message::BadDocumentKind, FormatUnsigned(document->docType));
  }
  if (document->text == nullptr) throw ZQXMLException(Message::XmlFailure);
  if (document->docType == ZQ_DOC_MEMORY) return MakeMemorySource(document->text);
  if (document->docType == ZQ_DOC_FILE) return std::make_unique<FileSource>(document->fileName);
  return MakeUrlSource(document->url);
}

}  // namespace zqxml
