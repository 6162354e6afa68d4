// Documents named by URL: which are fetched, which are read as files and which are refused, what their status shows
// of the name, and how long a server may keep silent.
#include "xml/sources/remote_source.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "support/documents.h"
#include "support/entry_calls.h"
#include "support/loopback_server.h"
#include "support/surroundings.h"

namespace zqxml::test {
namespace {

using std::chrono::seconds;
using testing::HasSubstr;
using testing::Not;

const std::string kNoProxy = "no_proxy=127.0.0.1,::1";
const std::string kOk = "HTTP/1.0 200 OK\r\n\r\n";
const uint32_t kCannotOpen = ZQ_MSG_CANNOT_OPEN_INPUT;
const std::string kMalformed = "%s (URL using bad/illegal format or missing URL)";

// Each export that reads a named document, with a document that it reads.
struct Reader {
  const char* name;
  std::string document;
  uint32_t (*read)(Parsed& parsed, const ZQXMLInputDoc& in);  // The number of the first status entry, or 0.
};

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"parse", AllObjects(), [](Parsed& parsed, const ZQXMLInputDoc& in) { return parsed.Parse(in); }},
      {"list", AllObjects(),
       [](Parsed& parsed, const ZQXMLInputDoc& in) {
         return GetListXMLObjects(parsed.handle, &in, nullptr, parsed.status) == 0 ? 0 : parsed.status.Number();
       }},
      {"pull", "<zqDeleteEntry form='T'><entryId>A1</entryId></zqDeleteEntry>",
       [](Parsed& parsed, const ZQXMLInputDoc& in) {
         CallArguments arguments;
         return kDelete.pull(&in, arguments, parsed.status) == 0 ? 0 : parsed.status.Number();
       }},
  };
  return readers;
}

ZQXMLInputDoc Named(uint32_t docType, const std::string& name) { return {.docType = docType, .url = name.c_str()}; }

// The text with each "{key}" replaced.
std::string Expanded(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) {
    const std::string mark = "{" + key + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

// "%s" in a text replaced with the name.
std::string WithName(std::string text, const std::string& name) {
  if (const size_t mark = text.find("%s"); mark != std::string::npos) text.replace(mark, 2, name);
  return text;
}

// The peers of one call, named in its texts: "{live}" serves the reader's document and "{live6}" does so on IPv6,
// "{idle}" must not be asked, "{moved}" redirects to a target, and nobody listens at "{closed}". "{dir}" is the
// folder that holds the document as "doc.xml" and "a b.xml".
class Peers {
 public:
  Peers(const Reader& reader, const std::string& directory, const std::string& movedTo)
      : live_(kOk + reader.document),
        live6_(HasIpv6Loopback() ? std::make_unique<OneShotServer>(kOk + reader.document, AF_INET6) : nullptr),
        idle_(kOk + reader.document),
        directory_(directory),
        moved_("HTTP/1.0 302 Found\r\nLocation: " + Expand(movedTo, "") + "\r\n\r\n") {}

  std::string Expand(const std::string& text) const { return Expand(text, moved_.Authority()); }

  bool IdleWasLeftAlone() { return idle_.Request().empty(); }

 private:
  std::string Expand(const std::string& text, const std::string& moved) const {
    return Expanded(text, {{"live", live_.Authority()},
                           {"live6", live6_ ? live6_->Authority() : "[::1]:1"},
                           {"idle", idle_.Authority()},
                           {"moved", moved},
                           {"closed", closed_},
                           {"dir", directory_}});
  }

  OneShotServer live_;
  std::unique_ptr<OneShotServer> live6_;
  OneShotServer idle_;
  std::string directory_;
  std::string closed_ = "127.0.0.1:" + std::to_string(ClosedPort());
  OneShotServer moved_;  // Last, as its reply names the others.
};

TEST(RemoteDocuments, AreFetchedByHttpHttpsAndFtpReadByFileUrlsAndElseRefused) {
  if (!InChildProcess({kNoProxy})) return;
  const TemporaryDirectory directory;
  ASSERT_EQ(chdir(directory.Path().c_str()), 0);
  const std::string kUnsupported = "%s (Unsupported protocol)";
  struct Case {
    uint32_t docType;
    std::string name;
    uint32_t number;
    std::string text;  // Where "%s" stands for the name.
    std::string movedTo = "";
  };
  std::vector<Case> cases = {
      {ZQ_DOC_URL, "http://{live6}/objects.xml", 0, ""},
      {ZQ_DOC_URL, "HTTP://{live}/objects.xml", 0, ""},
      {ZQ_DOC_URL, "http://{moved}/objects.xml", 0, "", "http://{live}/objects.xml"},
      {ZQ_DOC_URL, "https://{closed}/d.xml", kCannotOpen, "%s (Couldn't connect to server)"},
      {ZQ_DOC_URL, "ftp://{closed}/d.xml", kCannotOpen, "%s (Couldn't connect to server)"},
      {ZQ_DOC_URL, "http://127.0.0.1:99999/d.xml", kCannotOpen, kMalformed},

      {ZQ_DOC_URL, "file://{dir}/doc.xml", 0, ""},
      {ZQ_DOC_URL, "FILE://localhost{dir}/a%20b.xml", 0, ""},
      {ZQ_DOC_URL, "file:{dir}/doc.xml", 0, ""},
      {ZQ_DOC_URL, "doc.xml", 0, ""},
      {ZQ_DOC_URL, "file:///no/such.xml", ZQ_MSG_XML_FAILURE,
       "unable to open primary document entity '%s', line: 0, column: 0"},
      {ZQ_DOC_URL, "file://elsewhere/no/such.xml", kCannotOpen, kMalformed},
      {ZQ_DOC_URL, "file://{dir}/doc%0A.xml", kCannotOpen, kMalformed},

      // Files lie where these names would lead if they were taken for files.
      {ZQ_DOC_URL, "sftp://host/trap.xml", kCannotOpen, kUnsupported},
      {ZQ_DOC_URL, "http:/trap.xml", kCannotOpen, kMalformed},
      {ZQ_DOC_URL, "http:\\trap.xml", kCannotOpen, kMalformed},
      {ZQ_DOC_URL, " sftp://host/trap.xml", kCannotOpen, kMalformed},
      {ZQ_DOC_FILE, "sftp://host/trap.xml", kCannotOpen, "%s"},
      {ZQ_DOC_FILE, "http:/trap.xml", kCannotOpen, "%s"},
      {ZQ_DOC_FILE, "http://{idle}/objects.xml", kCannotOpen, "%s"},

      {ZQ_DOC_URL, "http://{moved}/objects.xml", kCannotOpen, kUnsupported, "file://{dir}/doc.xml"},
      {ZQ_DOC_URL, "http://{moved}/objects.xml", kCannotOpen, kUnsupported, "gopher://{idle}/objects.xml"},
      {ZQ_DOC_URL, "http://{moved}/objects.xml", kCannotOpen, kUnsupported, "dict://{idle}/objects.xml"},
  };
  for (const std::string scheme : {"sftp", "gopher", "LDAP", "dict", "telnet", "x-private+1.0"}) {
    cases.push_back({ZQ_DOC_URL, scheme + "://{idle}/objects.xml", kCannotOpen, kUnsupported});
  }
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    for (const char* file :
         {"doc.xml", "a b.xml", "sftp:/host/trap.xml", "http:/trap.xml", "http:\\trap.xml", " sftp:/host/trap.xml"}) {
      std::filesystem::create_directories((directory.Path() / file).parent_path());
      WriteFile(directory.Path() / file, reader.document);
    }
    Parsed parsed;
    for (const auto& [docType, name, number, text, movedTo] : cases) {
      if (name.find("{live6}") != std::string::npos && !HasIpv6Loopback()) {
        std::cout << "The machine has no IPv6 loopback interface to try " << name << " on.\n";
        continue;
      }
      Peers peers(reader, directory.Path(), movedTo);
      const std::string expanded = peers.Expand(name);
      EXPECT_EQ(reader.read(parsed, Named(docType, expanded)), number) << expanded << "\n" << parsed.status.Describe();
      EXPECT_EQ(parsed.status.AppendedText(), WithName(text, expanded));
      EXPECT_TRUE(peers.IdleWasLeftAlone()) << expanded;
    }
  }
}

// Reads each name, where "{closed}" is a port that nobody listens at, with every reader, as a URL and as a file. Its
// texts never hold a part of the credentials "usr7Xk:pw4Zq9", and show it as the text after it.
void ExpectShownAs(const std::vector<std::pair<std::string, std::string>>& shapes) {
  const std::vector<std::string> secrets = {"usr7Xk", "pw4", "Zq9"};
  const std::vector<std::pair<std::string, std::string>> closed = {
      {"closed", "127.0.0.1:" + std::to_string(ClosedPort())}};
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    Parsed parsed;
    for (const auto& [shape, shown] : shapes) {
      const std::string name = Expanded(shape, closed);
      for (const uint32_t docType : {ZQ_DOC_URL, ZQ_DOC_FILE}) {
        EXPECT_NE(reader.read(parsed, Named(docType, name)), 0) << name;
        const std::string texts = parsed.status.Describe();
        for (const std::string& secret : secrets) EXPECT_THAT(texts, Not(HasSubstr(secret))) << name;
        EXPECT_THAT(parsed.status.AppendedText(), HasSubstr(Expanded(shown, closed))) << name;
      }
    }
  }
}

// Whatever the shape of a name, a user name and password in it never reach a status text; each name is shown as the
// text after it.
TEST(RemoteDocuments, ShowNoPasswordWhateverTheShapeOfTheirName) {
  if (!InChildProcess({kNoProxy})) return;
  ExpectShownAs({
      {"http://usr7Xk:pw4Zq9@{closed}/d.xml", "http://{closed}/d.xml"},
      {"HTTPS://usr7Xk:pw4Zq9@{closed}/d.xml", "HTTPS://{closed}/d.xml"},
      {"ftp://usr7Xk:pw4Zq9@[::1]:1/d.xml", "ftp://[::1]:1/d.xml"},
      {" http://usr7Xk:pw4Zq9@host/d.xml", " http://host/d.xml"},
      {"\thttp://usr7Xk:pw4Zq9@host/d.xml", "\thttp://host/d.xml"},
      {"http:/usr7Xk:pw4Zq9@host/d.xml", "http:/host/d.xml"},
      {"http:\\\\usr7Xk:pw4Zq9@host/d.xml", "http:\\\\host/d.xml"},
      {"http:\\/usr7Xk:pw4Zq9@host/d.xml", "http:\\/host/d.xml"},
      {"http:usr7Xk:pw4Zq9@host/d.xml", "host/d.xml"},
      {"http://usr7Xk%3Apw4Zq9%40{closed}/d.xml", "http://{closed}/d.xml"},
      {"http://usr7Xk:pw4Zq9%40{closed}/d.xml", "http://{closed}/d.xml"},
      {"http://usr7Xk%253apw4Zq9%2540host/d.xml", "http://host/d.xml"},
      {"http://usr7Xk:pw4/Zq9@host/d.xml", "http://host/d.xml"},
      {"http://usr7Xk:pw4#Zq9@host/d.xml", "http://host/d.xml"},
      {"http://usr7Xk:pw4?Zq9@host/d.xml", "http://host/d.xml"},
      {"http://usr7Xk:pw4@Zq9@{closed}/d.xml", "http://{closed}/d.xml"},
      {"http://usr7Xk:pw4Zq9＠{closed}/d.xml", "http://{closed}/d.xml"},
      {"usr7Xk：pw4Zq9﹫host/d.xml", "host/d.xml"},
      {"http://usr7Xk:pw4Zq9@127.0.0.1:99999/d.xml", "http://127.0.0.1:99999/d.xml"},
      {"http://usr7Xk:pw4Zq9@host/d.xml\n", "http://host/d.xml\n"},
      {"sftp://usr7Xk:pw4Zq9@host/d.xml", "sftp://host/d.xml"},
      {"file://usr7Xk:pw4Zq9@localhost/no/such.xml", "file://localhost/no/such.xml"},
      {"usr7Xk:pw4Zq9@host/d.xml", "host/d.xml"},
      {"//usr7Xk:pw4Zq9@host/d.xml", "host/d.xml"},
      {"http://[::1]:pw4/Zq9@host/d.xml", "http://host/d.xml"},
      {"http://[usr7Xk:pw4/Zq9@host/d.xml", "http://host/d.xml"},

      // Whatever a reader could take for ":" or "@": what Unicode folds to them, in UTF-8 whose bytes may be
      // percent-encoded, in either case, more than once, or in a longer form than they need.
      {"http://usr7Xk:pw4Zq9%EF%BC%A0{closed}/d.xml", "http://{closed}/d.xml"},
      {"usr7Xk%EF%BC%9Apw4Zq9@host/d.xml", "host/d.xml"},
      {"usr7Xk\uFE13pw4Zq9@host/d.xml", "host/d.xml"},
      {"http://usr7Xk\uFE55pw4Zq9%ef%b9%ab{closed}/d.xml", "http://{closed}/d.xml"},
      {"usr7Xk\u2A74pw4Zq9%25EF%25bc%25A0host/d.xml", "host/d.xml"},
      {"usr7Xk%C0%BApw4Zq9%C1%80host/d.xml", "host/d.xml"},

      // Nothing after the authority is taken for credentials.
      {"http://{closed}/d.xml#user@example.org", "http://{closed}/d.xml#user@example.org"},
      {"http://usr7Xk:pw4Zq9@{closed}/d.xml#user@example.org", "http://{closed}/d.xml#user@example.org"},
      {"http://{closed}/a:b@c?e%3Af%40g#h\uFF1Ai\uFF20j", "http://{closed}/a:b@c?e%3Af%40g#h\uFF1Ai\uFF20j"},
      {"ftp://[::1]:1/d.xml#a:b@c", "ftp://[::1]:1/d.xml#a:b@c"},
      {"dir/a:b@c/d.xml", "dir/a:b@c/d.xml"},
  });
  const std::vector<std::pair<std::string, std::string>> closed = {
      {"closed", "127.0.0.1:" + std::to_string(ClosedPort())}};
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    Parsed parsed;

    // Without its credentials, the name stands in the text as it would have stood without them.
    const struct {
      uint32_t docType;
      std::string name;
      uint32_t number;
      std::string text;  // Where "%s" stands for the name without "user:secret@".
    } outcomes[] = {
        {ZQ_DOC_URL, "http://user:secret@{closed}/d.xml", kCannotOpen, "%s (Couldn't connect to server)"},
        {ZQ_DOC_URL, "ftp://user:secret@{closed}/d.xml", kCannotOpen, "%s (Couldn't connect to server)"},
        {ZQ_DOC_URL, "http://user:secret@127.0.0.1:99999/d.xml", kCannotOpen, kMalformed},
        {ZQ_DOC_URL, "file://user:secret@localhost/no/such.xml", kCannotOpen, kMalformed},
        {ZQ_DOC_URL, "file://user:secret@elsewhere/no/such.xml", kCannotOpen, kMalformed},
        {ZQ_DOC_FILE, "http://user:secret@host/d.xml", kCannotOpen, "%s"},
    };
    for (const auto& [docType, name, number, text] : outcomes) {
      const std::string expanded = Expanded(name, closed);
      std::string shown = expanded;
      shown.erase(shown.find("user:secret@"), std::string_view("user:secret@").size());
      EXPECT_EQ(reader.read(parsed, Named(docType, expanded)), number) << expanded;
      EXPECT_EQ(parsed.status.AppendedText(), WithName(text, shown));
    }

    OneShotServer server("HTTP/1.0 404 Not Found\r\n\r\n");
    EXPECT_EQ(reader.read(parsed, Named(ZQ_DOC_URL, server.Url("user:secret@"))), ZQ_MSG_CANNOT_OPEN_INPUT);
    EXPECT_EQ(parsed.status.AppendedText(), server.Url() + " (HTTP response code said error)");
    EXPECT_THAT(server.Request(), HasSubstr("Authorization: Basic dXNlcjpzZWNyZXQ=\r\n")) << "the server gets them";
  }
}

// In a code set of one byte a character, no letter folds to ":" or "@", and the bytes of their UTF-8 forms still
// count as them, since curl passes them on to a server as they are.
TEST(RemoteDocuments, ShowNoPasswordInANameOfAnotherCodeSet) {
  if (!InChildProcess({kNoProxy, kLatin1Locale})) return;
  ExpectShownAs({
      {"http://usr7Xk:pw4Zq9@h\xF6st/d\xE9.xml", "http://h\xF6st/d\xE9.xml"},
      {"usr7Xk\xE9\xEF\xBC\x9Apw4Zq9\xEF\xB9\xABhost/d.xml", "host/d.xml"},
      {"http://usr7Xk\xC3:pw4Zq9\xE9@{closed}/\xE9:\xE4@\xC0#\xEF@x", "http://{closed}/\xE9:\xE4@\xC0#\xEF@x"},
  });
}

// A server may take its time before it answers, but not fall silent for longer than the limit.
TEST(RemoteDocuments, FromAServerThatFallsSilentAreGivenUp) {
  if (!InChildProcess({kNoProxy})) return;
  const std::string start = "<root><image/>";
  const std::string more = Repeat("<image/>", 2000);
  const struct {
    std::vector<OneShotServer::Part> parts;
    seconds lastByte;
    uint32_t number;
  } cases[] = {
      {{}, seconds(0), ZQ_MSG_CANNOT_OPEN_INPUT},  // The request is read, and never answered.
      {{{kOk + start}}, seconds(0), ZQ_MSG_XML_FAILURE},
      {{{kOk + start + more, seconds(3)}, {more}}, seconds(3), ZQ_MSG_XML_FAILURE},
      {{{"", seconds(2)}, {kOk + AllObjects()}}, seconds(2), 0},
  };
  std::vector<std::thread> clients;
  for (const auto& peer : cases) {
    clients.emplace_back([&peer] {
      OneShotServer server(peer.parts, peer.number != 0);
      const auto begin = std::chrono::steady_clock::now();
      Parsed parsed;
      EXPECT_EQ(parsed.Parse(server.Input()), peer.number) << parsed.status.Describe();
      const auto waited = std::chrono::steady_clock::now() - begin;
      if (peer.number == 0) {
        EXPECT_GE(waited, peer.lastByte);
        EXPECT_EQ(parsed.items->count, 13);
        return;
      }
      const std::string reason = "Timeout was reached";
      EXPECT_EQ(parsed.status.AppendedText(),
                peer.number == ZQ_MSG_CANNOT_OPEN_INPUT ? server.Url() + " (" + reason + ")" : reason);
      EXPECT_GE(waited, peer.lastByte + kSilenceLimit);
      EXPECT_LT(waited, peer.lastByte + kSilenceLimit + seconds(2)) << peer.parts.size() << " parts";
    });
  }
  for (std::thread& client : clients) client.join();
}

// A reply that is not the whole document is refused, though it has a body that reads.
TEST(RemoteDocuments, AreOnlyTheBodyOfASuccessfulReply) {
  if (!InChildProcess({kNoProxy})) return;
  const struct {
    std::string head;
    uint32_t number;
  } cases[] = {
      {kOk, 0},
      {"HTTP/1.1 203 Non-Authoritative Information\r\nConnection: close\r\n\r\n", 0},
      {"HTTP/1.0 302 Found\r\n\r\n", ZQ_MSG_CANNOT_OPEN_INPUT},
      {"HTTP/1.0 399 Odd\r\n\r\n", ZQ_MSG_CANNOT_OPEN_INPUT},
      {"HTTP/1.0 206 Partial Content\r\nContent-Range: bytes 0-99/9999\r\n\r\n", ZQ_MSG_CANNOT_OPEN_INPUT},
  };
  for (const auto& [head, number] : cases) {
    OneShotServer server(head + AllObjects());
    Parsed parsed;
    EXPECT_EQ(parsed.Parse(server.Input()), number) << head;
    if (number != 0) {
      EXPECT_EQ(parsed.status.AppendedText(), server.Url() + " (HTTP response code said error)");
    }
  }
}

// Closes a socket.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Logs the client in, and then answers nothing more.
class SilentFtpServer {
 public:
  SilentFtpServer() : control_(Listen()), thread_([this] { Serve(); }) {}
  ~SilentFtpServer() { thread_.join(); }
  SilentFtpServer(const SilentFtpServer&) = delete;
  SilentFtpServer& operator=(const SilentFtpServer&) = delete;

  std::string Url() const { return "ftp://127.0.0.1:" + std::to_string(Port(control_.get())) + "/objects.xml"; }

 private:
  static FileDescriptor Listen() {
    FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    EXPECT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener.get(), 1), 0);
    return listener;
  }

  static uint16_t Port(int listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }

  void Say(int connection, const std::string& text) { send(connection, text.data(), text.size(), MSG_NOSIGNAL); }

  // Until the client gives up on the transfer and closes the connection.
  void Serve() {
    const FileDescriptor connection(accept(control_.get(), nullptr, nullptr));
    Say(connection.get(), "220 ready\r\n");
    std::string pending;
    char buffer[512];
    for (ssize_t got; (got = read(connection.get(), buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<size_t>(got));
      for (size_t end; (end = pending.find("\r\n")) != std::string::npos; pending.erase(0, end + 2)) {
        const std::string command = pending.substr(0, pending.find_first_of(" \r"));
        if (command == "USER") Say(connection.get(), "331 password\r\n");
        if (command == "PASS") Say(connection.get(), "230 in\r\n");
        if (command == "PWD") Say(connection.get(), "257 \"/\"\r\n");
        if (command == "EPSV") {
          data_ = Listen();
          Say(connection.get(), "229 (|||" + std::to_string(Port(data_.get())) + "|)\r\n");
        }
        if (command == "TYPE" || command == "SIZE") Say(connection.get(), "200 ok\r\n");
      }
    }
  }

  FileDescriptor control_;
  FileDescriptor data_;
  std::thread thread_;
};

TEST(RemoteDocuments, FromAnFtpServerThatFallsSilentAfterTheLoginAreGivenUp) {
  if (!InChildProcess({kNoProxy})) return;
  SilentFtpServer server;
  const auto begin = std::chrono::steady_clock::now();
  Parsed parsed;
  const std::string url = server.Url();
  const ZQXMLInputDoc in = {.docType = ZQ_DOC_URL, .url = url.c_str()};
  EXPECT_EQ(parsed.Parse(in), ZQ_MSG_CANNOT_OPEN_INPUT) << parsed.status.Describe();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, kSilenceLimit + seconds(3));
}

// Xerces may meet names inside a document too: none of them is opened, whichever export reads it.
TEST(RemoteDocuments, AreNotOpenedWhereADocumentNamesThem) {
  if (!InChildProcess({kNoProxy})) return;
  const TemporaryDirectory directory;
  WriteFile(directory / "entities.dtd", "<!ENTITY e 'opened'>");
  const std::string prologues[] = {
      "<!DOCTYPE {root} SYSTEM 'http://{idle}/d.dtd'>",
      "<!DOCTYPE {root} SYSTEM 'sftp://{idle}/d.dtd'>",
      "<!DOCTYPE {root} SYSTEM 'file://{dir}/entities.dtd'>",
      "<!DOCTYPE {root} [<!ENTITY e SYSTEM 'http://{idle}/e.xml'>]>",
      "<!DOCTYPE {root} [<!ENTITY % p SYSTEM 'http://{idle}/p.dtd'> %p;]>",
  };
  const struct {
    const char* name;
    std::string root;
    std::string body;
    uint32_t (*read)(const std::string& text);
  } readers[] = {
      {"parse", "form", "<form name='&e;'/>", [](const std::string& text) { return Parsed().Parse(text); }},
      {"migrate", "filter", "<filter zqDocVersion='7' name='&e;'/>",
       [](const std::string& text) { return Parsed().Parse(text); }},
      {"list", "root", "<root><form name='&e;'/></root>", [](const std::string& text) { return Parsed().List(text); }},
      {"pull", "zqDeleteEntry", "<zqDeleteEntry form='&e;'><entryId>A1</entryId></zqDeleteEntry>",
       [](const std::string& text) {
         CallArguments arguments;
         Status status;
         const ZQXMLInputDoc in = MemoryInput(text);
         return kDelete.pull(&in, arguments, status) == 0 ? 0 : status.Number();
       }},
  };
  for (const auto& reader : readers) {
    for (const std::string& prologue : prologues) {
      Peers peers(Readers()[0], directory.Path(), "");
      const std::string text = peers.Expand(Expanded(prologue, {{"root", reader.root}}) + reader.body);
      EXPECT_EQ(reader.read(text), ZQ_MSG_XML_FAILURE) << reader.name << ": " << text;
      EXPECT_TRUE(peers.IdleWasLeftAlone()) << reader.name << ": " << text;
    }
  }
}

}  // namespace
}  // namespace zqxml::test
