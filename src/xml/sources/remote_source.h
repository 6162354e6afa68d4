#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

struct Curl_URL;

namespace zqxml {

// A server that accepts and then falls silent must not hold the caller's thread for ever.
inline constexpr std::chrono::seconds kConnectLimit{10};
inline constexpr std::chrono::seconds kSilenceLimit{10};  // No byte for so long ends the fetch.
inline constexpr std::chrono::minutes kFetchLimit{5};

// Whether a name begins as a URL does, with a scheme, ":" and a slash or backslash, after any blanks or control
// characters. Such a name is never opened as a file, however malformed the rest of it is.
bool LooksLikeUrl(std::string_view name);

// A URL as curl parses it, which is also how curl fetches it.
class Url {
 public:
  // Throws Message::CannotOpenInput, with the URL without its credentials and the reason, for a name that is not
  // a scheme, "://" and what follows them ("file:/path" will do too), that curl cannot parse, or whose scheme is
  // neither file, http, https nor ftp.
  explicit Url(const std::string& name);
  Url(Url&&) noexcept;
  ~Url();

  // The path of a file URL, decoded; none for a URL that is fetched.
  const std::optional<std::string>& FilePath() const { return filePath_; }

  Curl_URL* Parsed() const { return parsed_.get(); }   // Which curl only reads, though it may not say so.
  const std::string& Shown() const { return shown_; }  // Without credentials.

  struct Deleter {
    void operator()(Curl_URL* parsed) const;
  };

 private:
  std::string shown_;
  std::unique_ptr<Curl_URL, Deleter> parsed_;
  std::optional<std::string> filePath_;
};

// Streams a document from an http, https or ftp server, and through redirections to those only. Throws
// Message::CannotOpenInput with the URL, without its credentials, and the reason when none of it arrives, and
// Message::XmlFailure with the reason when it breaks off. Xerces's own network source fails whenever more than 16 KiB
// arrive at once.
std::unique_ptr<xercesc::InputSource> MakeRemoteSource(Url url);

// A name as a message or a parser may show it. Whatever lies between its scheme and the last "@" before its path,
// however either is written, may be a user name and password, and is left out when a ":" comes before that "@".
std::string WithoutCredentials(std::string_view name);

}  // namespace zqxml
