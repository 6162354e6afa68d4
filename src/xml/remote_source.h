#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

// A server that accepts and then falls silent must not hold the caller's thread for ever.
inline constexpr std::chrono::seconds kConnectLimit{10};
inline constexpr std::chrono::seconds kSilenceLimit{10};  // No byte for so long ends the fetch.
inline constexpr std::chrono::minutes kFetchLimit{5};

// Streams a document from an http, https or ftp server. Throws Message::CannotOpenInput with the URL, without its
// credentials, and the reason when none of it arrives, and Message::XmlFailure with the reason when it breaks off.
// Xerces's own network source fails whenever more than 16 KiB arrive at once.
std::unique_ptr<xercesc::InputSource> MakeRemoteSource(std::string url);

// A URL or file name as a message or a parser may show it: without the user name and password that a URL may carry.
std::string WithoutCredentials(std::string_view name);

}  // namespace zqxml
