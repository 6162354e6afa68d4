#include "xml/remote_source.h"

#include <chrono>
#include <new>
#include <string_view>
#include <utility>

#include <curl/curl.h>
#include <xercesc/util/BinInputStream.hpp>

#include "util/exception.h"

namespace zqxml {
namespace {

constexpr long kMaxRedirections = 6;
constexpr size_t kFirstReadSize = 4096;
constexpr int kPollMilliseconds = 1000;
constexpr size_t kNowhere = std::string_view::npos;

struct CurlDeleter {
  void operator()(CURL* request) const { curl_easy_cleanup(request); }
};

struct CurlMultiDeleter {
  void operator()(CURLM* driver) const { curl_multi_cleanup(driver); }
};

void Check(CURLcode result) {
  if (result == CURLE_OUT_OF_MEMORY || result == CURLE_WRITE_ERROR) throw std::bad_alloc();
  if (result != CURLE_OK) throw ZQXMLException(Message::XmlFailure, curl_easy_strerror(result));
}

template <class Duration>
long Milliseconds(Duration duration) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

void Check(CURLMcode result) {
  if (result != CURLM_OK) throw ZQXMLException(Message::XmlFailure, curl_multi_strerror(result));
}

// Counts from the time that the request can be sent, and again from each byte that arrives, in the headers or in the
// body. Until then the connect limit holds.
class SilenceWatch {
 public:
  // Throws Message::XmlFailure, in the words of a timeout, once nothing has arrived for too long.
  void Check(CURL* request) {
    curl_off_t untilReady = 0;  // Stays 0 until the request can be sent.
    curl_off_t body = 0;
    long headers = 0;
    curl_easy_getinfo(request, CURLINFO_PRETRANSFER_TIME_T, &untilReady);
    curl_easy_getinfo(request, CURLINFO_SIZE_DOWNLOAD_T, &body);
    curl_easy_getinfo(request, CURLINFO_HEADER_SIZE, &headers);
    const auto now = std::chrono::steady_clock::now();
    const auto arrived = std::make_pair(body, headers);
    if (untilReady == 0 || arrived != arrived_) {
      arrived_ = arrived;
      lastArrival_ = now;
    } else if (now - lastArrival_ >= kSilenceLimit) {
      throw ZQXMLException(Message::XmlFailure, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }
  }

 private:
  std::pair<curl_off_t, long> arrived_;
  std::chrono::steady_clock::time_point lastArrival_;
};

class RemoteStream final : public xercesc::BinInputStream {
 public:
  explicit RemoteStream(const std::string& url) {
    if (!request_ || !driver_) throw std::bad_alloc();
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirections);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(kConnectLimit));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(kFetchLimit));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &received_);
    Check(curl_multi_add_handle(driver_.get(), request_.get()));
  }

  ~RemoteStream() override { curl_multi_remove_handle(driver_.get(), request_.get()); }

  bool HasReceived() const { return position_ > 0 || !received_.empty(); }
  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return nullptr; }

  // Returns once that many bytes are at hand, or the document has ended.
  void Await(size_t count) {
    while (received_.size() < count && isRunning_) Advance();
  }

  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    if (received_.empty()) Await(capacity);
    const size_t count = received_.copy(reinterpret_cast<char*>(buffer), capacity);
    received_.erase(0, count);
    position_ += count;
    return count;
  }

 private:
  // A short count makes curl give up, with CURLE_WRITE_ERROR.
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* received) noexcept {
    try {
      static_cast<std::string*>(received)->append(bytes, count);
      return count;
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(request_.get(), option, value));
  }

  void Advance() {
    int count = 0;
    Check(curl_multi_poll(driver_.get(), nullptr, 0, kPollMilliseconds, nullptr));
    Check(curl_multi_perform(driver_.get(), &count));
    isRunning_ = count > 0;
    if (const CURLMsg* end = curl_multi_info_read(driver_.get(), &count)) Check(end->data.result);
    if (isRunning_) silence_.Check(request_.get());
  }

  std::unique_ptr<CURL, CurlDeleter> request_{curl_easy_init()};
  std::unique_ptr<CURLM, CurlMultiDeleter> driver_{curl_multi_init()};
  std::string received_;
  XMLFilePos position_ = 0;
  bool isRunning_ = true;
  // Curl's own limit averages the speed over several seconds, and so holds on longer after a part of the document.
  SilenceWatch silence_;
};

class RemoteSource final : public xercesc::InputSource {
 public:
  explicit RemoteSource(std::string url) : InputSource(WithoutCredentials(url).c_str()), url_(std::move(url)) {}

  // Xerces leaks when its first read throws, and wants the XML declaration from that one, so it is made here.
  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<RemoteStream>(url_);
    try {
      stream->Await(kFirstReadSize);
    } catch (const ZQXMLException& failure) {
      if (stream->HasReceived()) throw;  // A document cut short.
      throw ZQXMLException(Message::CannotOpenInput, WithoutCredentials(url_) + " (" + failure.what() + ")");
    }
    return stream.release();
  }

 private:
  std::string url_;
};

}  // namespace

std::unique_ptr<xercesc::InputSource> MakeRemoteSource(std::string url) {
  return std::make_unique<RemoteSource>(std::move(url));
}

// scheme "://" [user [":" password] "@"] host [":" port] ["/" path] ["?" query] ["#" fragment]
std::string WithoutCredentials(std::string_view name) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr std::string_view kSchemeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.";
  constexpr std::string_view kSeparator = "://";
  const size_t schemeEnd = name.find_first_not_of(kSchemeCharacters);
  if (name.empty() || kLetters.find(name[0]) == kNowhere || schemeEnd == kNowhere ||
      !name.substr(schemeEnd).starts_with(kSeparator)) {
    return std::string(name);
  }
  const size_t authority = schemeEnd + kSeparator.size();
  const size_t credentialsEnd = name.substr(authority, name.find_first_of("/?#", authority) - authority).rfind('@');
  if (credentialsEnd == kNowhere) return std::string(name);
  return std::string(name.substr(0, authority)).append(name.substr(authority + credentialsEnd + 1));
}

}  // namespace zqxml
