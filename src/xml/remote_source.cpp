#include "xml/remote_source.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <new>
#include <string>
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

ZQXMLException CannotOpen(const std::string& shown, std::string_view reason) {
  return ZQXMLException(Message::CannotOpenInput, shown + " (" + std::string(reason) + ")");
}

// Counts from the time that the request can be sent, and again from each byte that arrives, in the headers or in the
// body. Until then the connect limit holds. A request may be ready at the first look, so the count starts with the
// watch.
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
  std::chrono::steady_clock::time_point lastArrival_ = std::chrono::steady_clock::now();
};

class RemoteStream final : public xercesc::BinInputStream {
 public:
  explicit RemoteStream(const Url& url) : url_(curl_url_dup(url.Parsed())) {
    if (!request_ || !driver_ || !url_) throw std::bad_alloc();
    Set(CURLOPT_CURLU, url_.get());
    AllowOnlyFetchedProtocols();
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirections);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(kConnectLimit));
    // An FTP server answers each command before the transfer can start; the silence watch counts only from then on.
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(kSilenceLimit.count()));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(kFetchLimit));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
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
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* stream) noexcept {
    auto& self = *static_cast<RemoteStream*>(stream);
    if (self.position_ == 0 && self.received_.empty() && !self.IsWholeDocument()) {
      self.isRefused_ = true;
      return 0;
    }
    try {
      self.received_.append(bytes, count);
      return count;
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }

  // A redirection that is not followed, or a part of the document, is not the document, though curl passes on its
  // body. FTP has no such replies.
  bool IsWholeDocument() const {
    const char* scheme = nullptr;
    long code = 0;
    curl_easy_getinfo(request_.get(), CURLINFO_SCHEME, &scheme);
    curl_easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &code);
    const bool isHttp = scheme != nullptr && (strcasecmp(scheme, "http") == 0 || strcasecmp(scheme, "https") == 0);
    return !isHttp || (code >= 200 && code < 300 && code != 206);
  }

  void CheckEnd(CURLcode result) const {
    if (isRefused_) throw ZQXMLException(Message::XmlFailure, curl_easy_strerror(CURLE_HTTP_RETURNED_ERROR));
    Check(result);
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(request_.get(), option, value));
  }

  // For the first request and every redirection, so that a server can lead it neither to a file nor elsewhere.
  void AllowOnlyFetchedProtocols() {
#if LIBCURL_VERSION_NUM >= 0x075500
    Set(CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
#else
    constexpr long kFetched = CURLPROTO_HTTP | CURLPROTO_HTTPS | CURLPROTO_FTP;
    Set(CURLOPT_PROTOCOLS, kFetched);
    Set(CURLOPT_REDIR_PROTOCOLS, kFetched);
#endif
  }

  void Advance() {
    int count = 0;
    Check(curl_multi_poll(driver_.get(), nullptr, 0, kPollMilliseconds, nullptr));
    Check(curl_multi_perform(driver_.get(), &count));
    isRunning_ = count > 0;
    if (const CURLMsg* end = curl_multi_info_read(driver_.get(), &count)) CheckEnd(end->data.result);
    if (isRunning_) silence_.Check(request_.get());
  }

  std::unique_ptr<CURL, CurlDeleter> request_{curl_easy_init()};
  std::unique_ptr<CURLM, CurlMultiDeleter> driver_{curl_multi_init()};
  std::unique_ptr<CURLU, Url::Deleter> url_;  // The request's own copy.
  std::string received_;
  XMLFilePos position_ = 0;
  bool isRunning_ = true;
  bool isRefused_ = false;  // By its reply's code.
  // Curl's own limit averages the speed over several seconds, and so holds on longer after a part of the document.
  SilenceWatch silence_;
};

class RemoteSource final : public xercesc::InputSource {
 public:
  explicit RemoteSource(Url url) : InputSource(url.Shown().c_str()), url_(std::move(url)) {}

  // Xerces leaks when its first read throws, and wants the XML declaration from that one, so it is made here.
  xercesc::BinInputStream* makeStream() const override {
    auto stream = std::make_unique<RemoteStream>(url_);
    try {
      stream->Await(kFirstReadSize);
    } catch (const ZQXMLException& failure) {
      if (stream->HasReceived()) throw;  // A document cut short.
      throw CannotOpen(url_.Shown(), failure.what());
    }
    return stream.release();
  }

 private:
  Url url_;
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kSchemeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.";
constexpr std::string_view kSlashes = "/\\";

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7F'; }

// Where the ":" after a scheme that starts at from ends, or kNowhere.
size_t SchemeEnd(std::string_view name, size_t from) {
  if (from >= name.size() || kLetters.find(name[from]) == kNowhere) return kNowhere;
  const size_t colon = name.find_first_not_of(kSchemeCharacters, from);
  return colon != kNowhere && name[colon] == ':' ? colon + 1 : kNowhere;
}

// Where a name's scheme, ":" and the slashes or backslashes after them end, past any blanks before them; 0 when it
// has none of them.
size_t UrlPrefixEnd(std::string_view name) {
  const auto start = static_cast<size_t>(std::ranges::find_if_not(name, IsBlankOrControl) - name.begin());
  const size_t end = SchemeEnd(name, start);
  if (end == kNowhere || end == name.size() || kSlashes.find(name[end]) == kNowhere) return 0;
  return std::min(name.find_first_not_of(kSlashes, end), name.size());
}

// The ways to write a separator of a URL's credentials that a reader could take for it.
struct Spellings {
  char plain;
  std::string_view code;                   // Its hexadecimal code, for percent-encoding.
  std::array<std::string_view, 2> folded;  // The forms, in UTF-8, that Unicode folds to it.
};

constexpr Spellings kAt = {'@', "40", {"\xEF\xBC\xA0", "\xEF\xB9\xAB"}};
constexpr Spellings kColon = {':', "3a", {"\xEF\xBC\x9A", "\xEF\xB9\x95"}};

// The length of the character at at in any of its spellings, percent-encoded any number of times ("%40", "%2540",
// ...) too, or 0.
size_t SpelledLength(std::string_view text, size_t at, const Spellings& character) {
  if (text[at] == character.plain) return 1;
  for (const std::string_view form : character.folded) {
    if (text.substr(at).starts_with(form)) return form.size();
  }
  if (text[at] != '%') return 0;
  size_t end = at + 1;
  while (text.substr(end).starts_with("25")) end += 2;
  const std::string_view digits = text.substr(end, 2);
  const auto same = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(b); };
  return std::ranges::equal(digits, character.code, same) ? end + 2 - at : 0;
}

// In the words that curl uses for any malformed URL when it fetches one.
ZQXMLException Malformed(const std::string& shown) {
  return CannotOpen(shown, curl_easy_strerror(CURLE_URL_MALFORMAT));
}

// Runs a call of curl's URL API. Curl reports some of its allocations that fail (of a login, or of a decoded text) as
// a malformed URL, so a refusal stands only when a second call gives it again.
template <class Call>
void Parse(const Call& call, const std::string& shown) {
  CURLUcode result = call();
  if (result != CURLUE_OK && result != CURLUE_OUT_OF_MEMORY) result = call();
  if (result == CURLUE_OUT_OF_MEMORY) throw std::bad_alloc();
  if (result != CURLUE_OK) throw Malformed(shown);
}

// A text of curl's, which frees it.
struct CurlText {
  CurlText() = default;
  CurlText(const CurlText&) = delete;
  CurlText& operator=(const CurlText&) = delete;
  ~CurlText() { curl_free(text); }

  char* text = nullptr;
};

}  // namespace

bool LooksLikeUrl(std::string_view name) { return UrlPrefixEnd(name) != 0; }

Url::Url(const std::string& name) : shown_(WithoutCredentials(name)), parsed_(curl_url()) {
  if (!parsed_) throw std::bad_alloc();
  // Curl takes unknown schemes too, and so says the same of them all.
  Parse([&] { return curl_url_set(parsed_.get(), CURLUPART_URL, name.c_str(), CURLU_NON_SUPPORT_SCHEME); }, shown_);
  CurlText scheme;  // In lower case.
  Parse([&] { return curl_url_get(parsed_.get(), CURLUPART_SCHEME, &scheme.text, 0); }, shown_);
  const std::string_view kind = scheme.text;
  // Curl is lenient about the slashes, and would fetch "http:/host/d.xml". A file URL may go without a host.
  const size_t schemeEnd = SchemeEnd(name, 0);
  const std::string_view afterScheme = std::string_view(name).substr(std::min(schemeEnd, name.size()));
  if (schemeEnd == kNowhere || !(afterScheme.starts_with("//") || (kind == "file" && afterScheme.starts_with('/')))) {
    throw Malformed(shown_);
  }
  if (kind == "file") {
    CurlText path;  // Curl refuses a file URL on another host, and an encoded control character.
    Parse([&] { return curl_url_get(parsed_.get(), CURLUPART_PATH, &path.text, CURLU_URLDECODE); }, shown_);
    filePath_ = path.text;
  } else if (kind != "http" && kind != "https" && kind != "ftp") {
    throw CannotOpen(shown_, curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL));
  }
}

Url::Url(Url&&) noexcept = default;
Url::~Url() = default;

void Url::Deleter::operator()(Curl_URL* parsed) const { curl_url_cleanup(parsed); }

std::unique_ptr<xercesc::InputSource> MakeRemoteSource(Url url) {
  return std::make_unique<RemoteSource>(std::move(url));
}

// A password can hide in a name of any shape: after one slash or a backslash, behind blanks, escaped, or with a "/"
// in it that ends the host for a parser. So rather than parse the name, this leaves out all that might be one.
std::string WithoutCredentials(std::string_view name) {
  size_t firstColon = kNowhere;
  size_t lastAt = kNowhere;
  size_t credentialsEnd = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (firstColon == kNowhere && SpelledLength(name, i, kColon) != 0) firstColon = i;
    if (const size_t length = SpelledLength(name, i, kAt); length != 0) {
      lastAt = i;
      credentialsEnd = i + length;
    }
  }
  if (lastAt == kNowhere || firstColon > lastAt) return std::string(name);
  return std::string(name.substr(0, UrlPrefixEnd(name))).append(name.substr(credentialsEnd));
}

}  // namespace zqxml
