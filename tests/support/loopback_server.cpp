/*
 * Gives tests a small HTTP peer that serves a single connection from a thread of its own. The
 * constructor binds, listens and only then starts the thread, which accepts, records the request's
 * head and sends the prepared parts. Request and the destructor both shut the listener down and
 * join the thread.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <unistd.h>

#include <utility>

#include <gtest/gtest.h>

namespace zqxml::test {
namespace {

// Binds to a free port of the loopback interface, and gives the port.
uint16_t BindLoopback(int socket, int family) {
  sockaddr_storage address = {};
  socklen_t size = 0;
  if (family == AF_INET6) {
    auto& six = reinterpret_cast<sockaddr_in6&>(address);
    six = {.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    size = sizeof six;
  } else {
    auto& four = reinterpret_cast<sockaddr_in&>(address);
    four = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    size = sizeof four;
  }
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // Port 0 in the address lets the system choose; getsockname then tells which port it chose.
  EXPECT_TRUE(bind(socket, generic, size) == 0 && getsockname(socket, generic, &size) == 0);
  const in_port_t port = family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                            : reinterpret_cast<sockaddr_in&>(address).sin_port;
  return ntohs(port);
}

}  // namespace

OneShotServer::OneShotServer(std::vector<Part> parts, bool fallsSilent, int family)
    : family_(family), listener_(socket(family, SOCK_STREAM, 0)) {
  port_ = BindLoopback(listener_, family);
  // Listening before the thread starts means that a client may connect as soon as the constructor
  // returns: the connection waits in the queue until accept takes it.
  EXPECT_EQ(listen(listener_, 1), 0);
  url_ = Url();
  thread_ = std::thread([this, parts = std::move(parts), fallsSilent] { Answer(parts, fallsSilent); });
}

OneShotServer::~OneShotServer() {
  // The shutdown wakes a thread still blocked in accept. The descriptor is closed only after the
  // join, so the thread cannot meet a reused number.
  shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

std::string OneShotServer::Authority() const {
  return (family_ == AF_INET6 ? "[::1]:" : "127.0.0.1:") + std::to_string(port_);
}

std::string OneShotServer::Request() {
  shutdown(listener_, SHUT_RDWR);  // Lets the server go when no client came.
  // The thread writes request_ without a lock, so it must have ended before the text is read.
  if (thread_.joinable()) thread_.join();
  return request_;
}

void OneShotServer::Answer(const std::vector<Part>& parts, bool fallsSilent) {
  const int connection = accept(listener_, nullptr, nullptr);
  if (connection < 0) return;
  // Stops at the blank line that ends the headers, or when the client leaves.
  for (char c = 0; !request_.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request_ += c;
  for (const Part& part : parts) {
    // MSG_NOSIGNAL keeps a client that has already left from ending the test program with SIGPIPE.
    send(connection, part.bytes.data(), part.bytes.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(part.pause);
  }
  for (char c = 0; fallsSilent && read(connection, &c, 1) == 1;) {
  }
  close(connection);
}

uint16_t ClosedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  const uint16_t port = BindLoopback(probe, AF_INET);
  close(probe);
  return port;
}

bool HasIpv6Loopback() {
  static const bool has = [] {
    const int probe = socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 address = {.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0) close(probe);
    return bound;
  }();
  return has;
}

}  // namespace zqxml::test
