// Peers on the loopback interface, for documents given by URL.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "zqxml/documents.h"

namespace zqxml::test {

// Answers one HTTP request on the loopback interface: sends the parts of its reply, pausing after each, and closes the
// connection, or else holds it open and falls silent until the client leaves.
class OneShotServer {
 public:
  struct Part {
    std::string bytes;
    std::chrono::milliseconds pause{};
  };

  explicit OneShotServer(const std::string& reply, int family = AF_INET) : OneShotServer({{reply}}, false, family) {}
  OneShotServer(std::vector<Part> parts, bool fallsSilent, int family = AF_INET);
  OneShotServer(const OneShotServer&) = delete;
  OneShotServer& operator=(const OneShotServer&) = delete;
  ~OneShotServer();

  // "127.0.0.1:port", or "[::1]:port" on IPv6.
  std::string Authority() const;

  // "http://127.0.0.1:port/objects.xml".
  std::string Url(const std::string& credentials = "") const {
    return "http://" + credentials + Authority() + "/objects.xml";
  }

  ZQXMLInputDoc Input() const { return {.docType = ZQ_DOC_URL, .url = url_.c_str()}; }

  // What the client asked, once it has gone; empty when none came.
  std::string Request();

 private:
  void Answer(const std::vector<Part>& parts, bool fallsSilent);

  int family_;
  int listener_;
  uint16_t port_ = 0;
  std::string url_;
  std::string request_;
  std::thread thread_;
};

// A port on the loopback interface where nobody listens.
uint16_t ClosedPort();

// Whether the machine has an IPv6 loopback interface; a container may have none.
bool HasIpv6Loopback();

}  // namespace zqxml::test
