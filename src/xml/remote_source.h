#pragma once

#include <memory>
#include <string>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

// Streams a document from an http, https or ftp server; reading throws Message::XmlFailure with the reason.
// Xerces's own network source fails whenever more than 16 KiB arrive at once.
std::unique_ptr<xercesc::InputSource> MakeRemoteSource(std::string url);

}  // namespace zqxml
