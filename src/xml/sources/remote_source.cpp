#include "xml/sources/remote_source.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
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

// What a reader could take for the separators of a URL's credentials: each itself, and the characters that Unicode's
// compatibility folding turns into it, or into a text that starts with it ("\u2A74" is "::=").
constexpr std::array<char32_t, 5> kColons = {U':', U'\uFE13', U'\uFE55', U'\uFF1A', U'\u2A74'};
constexpr std::array<char32_t, 3> kAts = {U'@', U'\uFE6B', U'\uFF20'};

// A character of a name, and where its spelling ends.
struct Spelled {
  char32_t character;
  size_t end;
};

// The byte at at, percent-decoded as often as it was encoded ("%40", "%2540", ...).
Spelled ByteAt(std::string_view text, size_t at) {
  Spelled byte = {static_cast<unsigned char>(text[at]), at + 1};
  unsigned value = 0;
  while (byte.character == '%' && byte.end + 2 <= text.size()) {
    const char* digits = text.data() + byte.end;
    if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) break;
    byte = {value, byte.end + 2};
  }
  return byte;
}

// The character at at, in UTF-8 whose bytes may each be percent-encoded. Longer forms than a character needs count as
// that character, since some decoders take them; a byte that starts no character stands for itself. The bytes of
// every other code set that names may be in are read alike: none of their letters folds to a separator.
Spelled CharacterAt(std::string_view text, size_t at) {
  const Spelled lead = ByteAt(text, at);
  const int followers = lead.character >= 0xF0 ? 3 : lead.character >= 0xE0 ? 2 : lead.character >= 0xC0 ? 1 : 0;
  Spelled character = {lead.character & (0x3Fu >> followers), lead.end};
  for (int i = 0; i < followers; ++i) {
    if (character.end == text.size()) return lead;
    const Spelled next = ByteAt(text, character.end);
    if ((next.character & 0xC0) != 0x80) return lead;
    character = {character.character << 6 | (next.character & 0x3F), next.end};
  }
  return followers == 0 ? lead : character;
}

// The first ":" and the last "@" of a text, in any of their spellings.
struct Separators {
  size_t firstColon = kNowhere;
  size_t lastAt = kNowhere;
  size_t lastAtEnd = 0;
};

Separators FindSeparators(std::string_view text) {
  Separators found;
  for (size_t at = 0; at < text.size();) {
    const Spelled spelled = CharacterAt(text, at);
    if (found.firstColon == kNowhere && std::ranges::find(kColons, spelled.character) != kColons.end()) {
      found.firstColon = at;
    }
    if (std::ranges::find(kAts, spelled.character) != kAts.end()) {
      found.lastAt = at;
      found.lastAtEnd = spelled.end;
    }
    at = spelled.end;
  }
  return found;
}

// Where the authority of a name begins: after its scheme and the slashes after it, or after the blanks and slashes
// that a name without them begins with.
size_t AuthorityStart(std::string_view name) {
  if (const size_t end = UrlPrefixEnd(name); end != 0) return end;
  const auto start = static_cast<size_t>(std::ranges::find_if_not(name, IsBlankOrControl) - name.begin());
  return std::min(name.find_first_not_of(kSlashes, start), name.size());
}

// Whether curl could read the text as a host and maybe a port: no ":" but the one before the port's digits, unless
// within the brackets of an IPv6 address.
bool IsHostAndPort(std::string_view text) {
  size_t portStart = FindSeparators(text).firstColon;
  if (text.starts_with('[')) {
    const size_t close = text.find(']');
    if (close == kNowhere) return false;
    portStart = close + 1;
  }
  const std::string_view port = text.substr(std::min(portStart, text.size()));
  return port.empty() || (port.front() == ':' && port.find_first_not_of("0123456789", 1) == kNowhere);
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

// A password can hide in a name of any shape: after one slash or a backslash, behind blanks, or escaped. The
// credentials are what curl reads as such, up to the last "@" before the path; but a "/", "?" or "#" in a password
// leaves a host that curl cannot read, and then the last "@" of the name ends them.
std::string WithoutCredentials(std::string_view name) {
  const size_t start = AuthorityStart(name);
  const std::string_view upToPath = name.substr(0, name.find_first_of("/?#", start));
  Separators found = FindSeparators(upToPath);
  const size_t hostStart = found.lastAt != kNowhere ? found.lastAtEnd : start;
  if (!IsHostAndPort(upToPath.substr(hostStart))) found = FindSeparators(name);
  if (found.lastAt == kNowhere || found.firstColon > found.lastAt) return std::string(name);
  return std::string(name.substr(0, UrlPrefixEnd(name))).append(name.substr(found.lastAtEnd));
}

}  // namespace zqxml
