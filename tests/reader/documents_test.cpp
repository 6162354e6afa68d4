// Where documents come from, their versions and encodings, and the life of handles and streams.
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"
#include "support/failures.h"
#include "support/surroundings.h"
#include "xml/input_source.h"
#include "xml/remote_source.h"

namespace zqxml::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// Answers one HTTP request on the loopback interface: sends the parts of its reply, pausing after each, and closes the
// connection, or else holds it open and falls silent until the client leaves.
class OneShotServer {
 public:
  struct Part {
    std::string bytes;
    std::chrono::milliseconds pause{};
  };

  explicit OneShotServer(const std::string& reply) : OneShotServer({{reply}}, false) {}

  OneShotServer(std::vector<Part> parts, bool fallsSilent) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                getsockname(listener_, generic, &size) == 0);
    port_ = ntohs(address.sin_port);
    url_ = Url();
    thread_ = std::thread([this, parts = std::move(parts), fallsSilent] { Answer(parts, fallsSilent); });
  }

  ~OneShotServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }

  std::string Url(const std::string& credentials = "") const {
    return "http://" + credentials + "127.0.0.1:" + Show(port_) + "/objects.xml";
  }

  ZQXMLInputDoc Input() const { return {.docType = ZQ_DOC_URL, .url = url_.c_str()}; }

  // Once the client has gone.
  std::string Request() {
    thread_.join();
    return request_;
  }

 private:
  void Answer(const std::vector<Part>& parts, bool fallsSilent) {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    for (char c = 0; !request_.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request_ += c;
    for (const Part& part : parts) {
      send(connection, part.bytes.data(), part.bytes.size(), MSG_NOSIGNAL);
      std::this_thread::sleep_for(part.pause);
    }
    for (char c = 0; fallsSilent && read(connection, &c, 1) == 1;) {
    }
    close(connection);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  uint16_t port_ = 0;
  std::string url_;
  std::string request_;
  std::thread thread_;
};

// A port on the loopback interface where nobody listens.
uint16_t ClosedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  EXPECT_TRUE(bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0);
  close(probe);
  return ntohs(address.sin_port);
}

ZQXMLInputDoc FileInput(const std::string& path) { return {.docType = ZQ_DOC_FILE, .fileName = path.c_str()}; }

TEST(Documents, ComeFromFilesAndUrlsAsFromMemory) {
  if (!InChildProcess({"no_proxy=127.0.0.1"})) return;
  Parsed parsed(AllObjects());
  const auto names = parsed.ParsedNames();
  ASSERT_EQ(parsed.Parse(FileInput(DataPath("reader/all_objects.xml"))), 0);
  EXPECT_EQ(parsed.ParsedNames(), names);

  const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
  ASSERT_EQ(parsed.Parse(OneShotServer(ok + AllObjects()).Input()), 0) << parsed.status.Describe();
  EXPECT_EQ(parsed.ParsedNames(), names);
  EXPECT_EQ(parsed.Parse(OneShotServer(ok + Nest("root", Repeat("<image/>", 50'000))).Input()), 0);
  EXPECT_EQ(parsed.items->count, 50'000);
  const std::string cutShort = "HTTP/1.0 200 OK\r\nContent-Length: 999999\r\n\r\n<form/>" + Repeat(" ", 500'000);
  EXPECT_EQ(parsed.Parse(OneShotServer(cutShort).Input()), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.Parse(OneShotServer("HTTP/1.0 404 Not Found\r\n\r\n<form/>").Input()), ZQ_MSG_CANNOT_OPEN_INPUT);
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr("/objects.xml (HTTP response code said error)"));
  EXPECT_EQ(parsed.Parse(OneShotServer(ok + ReadData("reader/version_7.xml")).Input()), ZQ_MSG_ELEMENT_NOT_ALLOWED)
      << "a URL is not migrated";
}

TEST(Documents, FromAServerThatFallsSilentAreGivenUp) {
  if (!InChildProcess({"no_proxy=127.0.0.1"})) return;
  using std::chrono::seconds;
  const std::string head = "HTTP/1.0 200 OK\r\n\r\n";
  const std::string start = "<root><image/>";
  const std::string more = Repeat("<image/>", 2000);
  const struct {
    std::vector<OneShotServer::Part> parts;
    seconds lastByte;
    uint32_t number;
  } cases[] = {
      {{}, seconds(0), ZQ_MSG_CANNOT_OPEN_INPUT},  // The request is read, and never answered.
      {{{head + start}}, seconds(0), ZQ_MSG_XML_FAILURE},
      {{{head + start + more, seconds(3)}, {more}}, seconds(3), ZQ_MSG_XML_FAILURE},
  };
  std::vector<std::thread> clients;
  for (const auto& peer : cases) {
    clients.emplace_back([&peer] {
      OneShotServer server(peer.parts, true);
      const auto begin = std::chrono::steady_clock::now();
      Parsed parsed;
      EXPECT_EQ(parsed.Parse(server.Input()), peer.number);
      const auto waited = std::chrono::steady_clock::now() - begin;
      const std::string reason = "Timeout was reached";
      EXPECT_EQ(parsed.status.AppendedText(),
                peer.number == ZQ_MSG_CANNOT_OPEN_INPUT ? server.Url() + " (" + reason + ")" : reason);
      EXPECT_GE(waited, peer.lastByte + kSilenceLimit);
      EXPECT_LT(waited, peer.lastByte + kSilenceLimit + seconds(2)) << peer.parts.size() << " parts";
    });
  }
  for (std::thread& client : clients) client.join();
}

TEST(Documents, LeaveCredentialsOutOfTheirStatus) {
  if (!InChildProcess({"no_proxy=127.0.0.1"})) return;
  const std::string closed = "127.0.0.1:" + Show(ClosedPort());
  // Each name stands in the text without the "user:secret@" that follows its scheme.
  const struct {
    uint32_t docType;
    std::string name;
    uint32_t number;
    std::string text;
  } cases[] = {
      {ZQ_DOC_URL, "http://" + closed + "/d.xml", ZQ_MSG_CANNOT_OPEN_INPUT, "%s (Couldn't connect to server)"},
      {ZQ_DOC_URL, "ftp://" + closed + "/d.xml", ZQ_MSG_CANNOT_OPEN_INPUT, "%s (Couldn't connect to server)"},
      {ZQ_DOC_URL, "http://127.0.0.1:99999/d.xml", ZQ_MSG_CANNOT_OPEN_INPUT,
       "%s (URL using bad/illegal format or missing URL)"},
      {ZQ_DOC_URL, "file://localhost/no/such.xml", ZQ_MSG_XML_FAILURE,
       "unable to open primary document entity '%s', line: 0, column: 0"},
      {ZQ_DOC_URL, "file://elsewhere/no/such.xml", ZQ_MSG_XML_FAILURE,
       "internal error in NetAccessor, line: 0, column: 0"},
      {ZQ_DOC_FILE, "http://host/d.xml", ZQ_MSG_CANNOT_OPEN_INPUT, "%s"},
  };
  Parsed parsed;
  for (const auto& [docType, name, number, text] : cases) {
    std::string withCredentials = name;
    withCredentials.insert(name.find("://") + 3, "user:secret@");
    const ZQXMLInputDoc in = {.docType = docType, .url = withCredentials.c_str()};
    EXPECT_EQ(parsed.Parse(in), number) << name;
    std::string expected = text;
    if (const size_t mark = expected.find("%s"); mark != std::string::npos) expected.replace(mark, 2, name);
    EXPECT_EQ(parsed.status.AppendedText(), expected);
    EXPECT_EQ(GetListXMLObjects(parsed.handle, &in, nullptr, parsed.status), ZQ_STATUS_ERROR);
    EXPECT_THAT(parsed.status.AppendedText(), Not(AnyOf(HasSubstr("user"), HasSubstr("secret")))) << name;
  }

  OneShotServer server("HTTP/1.0 404 Not Found\r\n\r\n");
  const std::string url = server.Url("user:secret@");
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_URL, .url = url.c_str()}), ZQ_MSG_CANNOT_OPEN_INPUT);
  EXPECT_EQ(parsed.status.AppendedText(), server.Url() + " (HTTP response code said error)");
  EXPECT_THAT(server.Request(), HasSubstr("Authorization: Basic dXNlcjpzZWNyZXQ=\r\n")) << "the server still gets them";
}

// Feeds a text once into a pipe that a reader opens by name. An open after that finds the pipe empty, not blocked.
class PipeWriter {
 public:
  PipeWriter(const std::string& path, std::string text, int writeEnd = -1)
      : thread_([this, path, text = std::move(text), writeEnd] {
          const int descriptor = writeEnd >= 0 ? writeEnd : open(path.c_str(), O_WRONLY);
          EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
          close(descriptor);
          std::unique_lock lock(mutex_);
          while (!done_.wait_for(lock, std::chrono::milliseconds(10), [this] { return isDone_; })) {
            const int late = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (late >= 0) close(late);
          }
        }) {}

  ~PipeWriter() {
    {
      const std::lock_guard lock(mutex_);
      isDone_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool isDone_ = false;
  std::thread thread_;
};

TEST(Documents, InPipesAndFifosAreReadOnce) {
  const TemporaryDirectory directory;
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string objects = AllObjects();
  const std::string old = ReadData("reader/version_7.xml");
  const std::string call = "<zqDeleteEntry form='T'><entryId>A1</entryId></zqDeleteEntry>";
  Parsed parsed;
  const auto listed = [&](const ZQXMLInputDoc& in) {
    return GetListXMLObjects(parsed.handle, &in, nullptr, parsed.status);
  };
  const auto pulled = [&](const ZQXMLInputDoc& in) {
    Owned<ZQEntryIdList> ids;
    char form[ZQ_NAME_SIZE];
    const uint32_t result = PullDeleteEntryFromXML(&in, form, &*ids, nullptr, nullptr, parsed.status);
    return result == 0 && ids->count == 1 ? std::string(form) + "/" + ids->ids[0] : std::to_string(result);
  };
  for (const bool byDescriptor : {false, true}) {
    SCOPED_TRACE(byDescriptor ? "/dev/fd" : "FIFO");
    // Reads the text from a pipe.
    const auto through = [&](const std::string& text, const auto& read) {
      int ends[2] = {-1, -1};
      if (byDescriptor) {
        EXPECT_EQ(pipe(ends), 0);
      }
      const std::string path = byDescriptor ? "/dev/fd/" + Show(ends[0]) : fifo;
      const PipeWriter writer(path, text, ends[1]);
      const auto result = read(FileInput(path));
      if (byDescriptor) close(ends[0]);
      return result;
    };
    EXPECT_EQ(through(objects, [&](const ZQXMLInputDoc& in) { return parsed.Parse(in); }), 0U)
        << parsed.status.Describe();
    EXPECT_EQ(parsed.items->count, 13);
    EXPECT_EQ(through(old, [&](const ZQXMLInputDoc& in) { return parsed.Parse(in); }), 0U) << parsed.status.Describe();
    EXPECT_EQ(through(objects, listed), ZQ_STATUS_OK) << parsed.status.Describe();
    EXPECT_EQ(through(call, pulled), "T/A1") << parsed.status.Describe();
  }
}

TEST(Documents, ThatCannotBeReadLeaveTheHandleSound) {
  Parsed parsed;
  EXPECT_EQ(parsed.Parse(FileInput("/no/such/file")), ZQ_MSG_CANNOT_OPEN_INPUT);
  EXPECT_EQ(parsed.status.AppendedText(), "/no/such/file");
  EXPECT_EQ(parsed.Parse(FileInput("/dev/zero")), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_DESCRIPTOR}), ZQ_MSG_BAD_DOCUMENT_KIND);
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_FILE}), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.Parse("<!DOCTYPE form [<!ENTITY e SYSTEM '/etc/passwd'>]>" + Nest("form/owner", "&e;")),
            ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.Parse("<!-- zqDocVersion"), ZQ_MSG_XML_FAILURE);

  const std::string whole = AllObjects();
  for (size_t length = 0; length < whole.rfind('>'); length += 97) {
    ASSERT_EQ(parsed.Parse(whole.substr(0, length)), ZQ_MSG_XML_FAILURE) << length;
  }
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr(", line: "));
  ASSERT_EQ(parsed.Parse(whole), 0);
  EXPECT_EQ(parsed.items->count, 13);
}

TEST(Documents, KeepTheParsersWarningsAndSucceed) {
  Parsed parsed("<?xml version='1.0' encoding='UTF-16'?><form/>");
  ASSERT_EQ(parsed.status.Number(), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(parsed.status.List().entries[0].messageType, ZQ_STATUS_WARNING);
  parsed.Form();
}

TEST(Documents, OfVersion7ReadLikeTheirCurrentTwins) {
  const auto show = [](Parsed& parsed) {
    const auto filter = parsed.Filter("Old");
    const auto a = Items(filter->ifActions);
    return Show(filter->head.helpText, a[0].setFields.setFieldList, a[1].pushFields.pushFieldList.items[0].target,
                a[2].notify.mailOptions->cc, a[2].notify.mailOptions->bcc, parsed.FormData()->dataBlock);
  };
  Parsed current(ReadData("reader/version_12.xml"));
  Parsed old(ReadData("reader/version_7.xml"));
  EXPECT_EQ(show(old), show(current));
  EXPECT_EQ(old.docVersion, 7);
}

// Images state no version, so the first object that states one may come late.
std::string ImagesThen(size_t imageCount, size_t contentSize, const std::string& object) {
  return Nest("root", Repeat(Nest("image/imageContent", Repeat("A", contentSize)), imageCount) + object);
}

TEST(Documents, TakeTheirVersionFromTheFirstObjectThatStatesOne) {
  // Valid in version 7 only.
  const auto filter = [](const std::string& attributes) {
    return Nest("filter xmlns='urn:tamrix:schemas:zqs'" + attributes + "/ifActions/action/setFieldList");
  };
  const auto document = [&](const std::string& description, const std::string& attributes) {
    return Nest("root", Nest("image/description", description) + filter(attributes));
  };
  const std::string pastTheHead = Repeat(" ", 1024);
  std::vector<std::pair<std::string, uint32_t>> cases = {
      {document("", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"7\" <!-- zqDocVersion='7' -->", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"12\"", " zqDocVersion = '7'"), 0},
  };
  // Around the places where the head and the first pieces of a file end, and far beyond them.
  for (const size_t end : {1023, 65536, 131072}) {
    for (size_t padding = end - 112; padding < end - 72; ++padding) {
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='7'"), 0);
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='12'"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
    }
  }
  cases.emplace_back(ImagesThen(100, 4000, filter(" zqDocVersion='7'")), 0);
  cases.emplace_back(ImagesThen(100, 4000, filter(" zqDocVersion='12'")), ZQ_MSG_ELEMENT_NOT_ALLOWED);

  const TemporaryDirectory directory;
  const std::string path = directory / "objects.xml";
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Parsed parsed;
  for (const auto& [text, number] : cases) {
    WriteFile(path, text);
    EXPECT_EQ(parsed.Parse(text), number) << text.size();
    EXPECT_EQ(parsed.Parse(FileInput(path)), number) << text.size();
    const PipeWriter writer(fifo, text);
    EXPECT_EQ(parsed.Parse(FileInput(fifo)), number) << text.size();
  }
}

TEST(Documents, AreNotHeldWhileTheVersionOfAFileIsSearchedFor) {
  // Six MB before the first version, in pieces that a parse may hold.
  const std::string text = ImagesThen(24, 256 * 1024, Nest("form zqDocVersion='12'"));
  const TemporaryDirectory directory;
  const std::string path = directory / "images.xml";
  WriteFile(path, text);
  const std::string fifo = directory / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Parsed parsed;
  {
    const AllocationCeiling ceiling(kPipeHeldInMemory);
    EXPECT_EQ(parsed.Parse(FileInput(path)), 0) << parsed.status.Describe();
    EXPECT_EQ(parsed.items->count, 25);
  }
  // What goes beyond the pipe's share of memory waits in a temporary file.
  const PipeWriter writer(fifo, text);
  const AllocationCeiling ceiling(kPipeHeldInMemory);
  EXPECT_EQ(parsed.Parse(FileInput(fifo)), 0) << parsed.status.Describe();
  EXPECT_EQ(parsed.items->count, 25);
}

TEST(Documents, FromPipesAreKeptBeyondMemoryUntilTheirVersion) {
  const auto filter = [](const std::string& version) {
    return Nest("filter xmlns='urn:tamrix:schemas:zqs' zqDocVersion='" + version + "'/ifActions/action/setFieldList");
  };
  const std::string beyond = ImagesThen(12, 256 * 1024, filter("7"));
  const std::string within = ImagesThen(1, 1024, filter("7"));
  ASSERT_GT(beyond.size(), 2 * kPipeHeldInMemory);
  const auto parse = [](const std::string& text) {
    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe(ends), 0);
    Parsed parsed;
    uint32_t number = 0;
    {
      const std::string path = "/dev/fd/" + Show(ends[0]);
      const PipeWriter writer(path, text, ends[1]);
      number = parsed.Parse(FileInput(path));
      // A refusal leaves the rest unread, and the writer waiting.
      for (char rest[4096]; read(ends[0], rest, sizeof rest) > 0;) {
      }
    }
    close(ends[0]);
    if (number == 0) parsed.Filter();
    EXPECT_EQ(parsed.docVersion, number == 0 ? 7 : UINT32_MAX);
    return std::pair(number, parsed.status.AppendedText());
  };
  if (InChildProcess({"TMPDIR=/no/such/folder"})) {
    EXPECT_EQ(parse(within), std::pair(0U, std::string()));
    EXPECT_EQ(parse(beyond), std::pair(uint32_t{ZQ_MSG_XML_FAILURE},
                                       std::string("more than 1048576 bytes of a pipe came before its version, and no "
                                                   "temporary file in /no/such/folder could keep them: No such file or "
                                                   "directory")));
    return;
  }
  EXPECT_EQ(parse(beyond), std::pair(0U, std::string()));
}

std::string MappingAfter(const std::string& prologue, const std::string& content = "") {
  return Parsed(prologue + Nest("formData", content)).FormData()->dataMapping;
}

TEST(Documents, LendTheirDeclarationToCaptures) {
  EXPECT_EQ(MappingAfter("<?xml version='1.0'?>\n"), "<?xml version='1.0'?>");
  EXPECT_EQ(MappingAfter("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>"),
            "<?xml version='1.0' encoding='utf-8'?>");
  EXPECT_EQ(
      MappingAfter("<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?>", "<dataMapping>\xFC</dataMapping>"),
      "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>ü");
  EXPECT_EQ(MappingAfter("<?xml-stylesheet href='a'?>"), "");
  EXPECT_EQ(MappingAfter("<!-- <?xml version='1.0'?> -->"), "");
}

// The parser passes over the mark and reads what the declaration names.
TEST(Documents, ReadTheDeclaredEncodingAfterAUtf8Mark) {
  for (const char* encoding : {"windows-1252", "ISO-8859-1", "latin1", "cp1252"}) {
    const std::string declaration = "<?xml version='1.0' encoding='" + std::string(encoding) + "'?>";
    EXPECT_EQ(MappingAfter("\xEF\xBB\xBF" + declaration, "<dataMapping>\xE9</dataMapping>"),
              "<?xml version='1.0' encoding='UTF-8'?>\u00E9")
        << encoding;
  }
}

// ICU lists these, but lacks their tables.
TEST(Documents, InAnEncodingThatCannotBeOpenedAreNotReadAsALackOfMemory) {
  for (const char* encoding : {"windows-864-2000", "ibm-1114_P100-2001"}) {
    Parsed parsed;
    const std::string text = "<?xml version='1.0' encoding='" + std::string(encoding) + "'?><form/>";
    EXPECT_EQ(parsed.Parse(text), ZQ_MSG_XML_FAILURE) << encoding;
    EXPECT_THAT(parsed.status.AppendedText(), HasSubstr("unable to create converter"));
    EXPECT_EQ(parsed.List(text), ZQ_MSG_XML_FAILURE) << encoding;
  }
}

TEST(Documents, AreReadIntoTheProcessCodeSet) {
  if (!InChildProcess({kWindowsLocale})) return;
  EXPECT_EQ(MappingAfter("<?xml version='1.0' standalone='yes'?>", "<dataMapping>€</dataMapping>"),
            "<?xml version='1.0' encoding=\"windows-1252\" standalone='yes'?>\x80");
  EXPECT_EQ(Parsed().Parse(Nest("form/owner", "Ω")), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(Parsed().Parse(Nest("form", "Ω")), 0) << "text that is ignored need not be convertible";
}

TEST(Handles, MayBeFreedTwiceAndBeforeTheirStreams) {
  Parsed parsed(AllObjects());
  FreeZQXMLParserHandleInternal(parsed.handle, 0);
  FreeZQXMLParserHandleInternal(parsed.handle, 1);
  parsed.Form("Ticket");
  EXPECT_EQ(parsed.Parse("<form/>"), ZQ_MSG_NOT_INITIALISED);
  EXPECT_EQ(GetListXMLObjects(parsed.handle, nullptr, nullptr, nullptr), ZQ_STATUS_NO_LIST);
}

TEST(Handles, NeedTheLibraryInitialised) {
  if (!InChildProcess({kUninitialised})) return;
  ZQXMLParserHandle handle{};
  Status status;
  EXPECT_EQ(CreateXMLParserHandle(&handle, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_NOT_INITIALISED);
  EXPECT_EQ(handle.block, nullptr);
}

TEST(Handles, ReportEveryLackOfMemory) {
  const std::string text = AllObjects();
  Parsed parsed;
  const uint64_t failures = FailEachAllocation([&](FailingAllocation& failure) {
    const uint32_t number = failure.During([&] { return parsed.Parse(text); });
    // Giving back a list's spare room may fail without harm.
    EXPECT_TRUE(number == 0 ? parsed.items->count == 13 : number == ZQ_MSG_NO_MEMORY) << parsed.status.Describe();
  });
  EXPECT_GT(failures, 100);
}

}  // namespace
}  // namespace zqxml::test
