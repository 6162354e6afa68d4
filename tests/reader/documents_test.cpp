// Where documents come from, their versions and encodings, and the life of handles and streams.
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"
#include "support/failures.h"
#include "support/surroundings.h"
#include "xml/remote_source.h"

namespace zqxml::test {
namespace {

using testing::HasSubstr;

// Answers one HTTP request on the loopback interface.
class OneShotServer {
 public:
  explicit OneShotServer(const std::string& response) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                getsockname(listener_, generic, &size) == 0);
    url_ = "http://127.0.0.1:" + Show(ntohs(address.sin_port)) + "/objects.xml";
    thread_ = std::thread([this, response] { Answer(response); });
  }

  ~OneShotServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  ZQXMLInputDoc Input() const { return {.docType = ZQ_DOC_URL, .url = url_.c_str()}; }

 private:
  void Answer(const std::string& response) const {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::string request;
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request += c;
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string url_;
  std::thread thread_;
};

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

TEST(Documents, FromAServerThatNeverAnswersAreGivenUp) {
  if (!InChildProcess({"no_proxy=127.0.0.1"})) return;
  // The system completes the connection, and nobody ever reads the request.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
              getsockname(listener, generic, &size) == 0);
  const std::string url = "http://127.0.0.1:" + Show(ntohs(address.sin_port)) + "/silent.xml";

  const auto start = std::chrono::steady_clock::now();
  Parsed parsed;
  EXPECT_EQ(parsed.Parse(ZQXMLInputDoc{.docType = ZQ_DOC_URL, .url = url.c_str()}), ZQ_MSG_CANNOT_OPEN_INPUT);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_THAT(parsed.status.AppendedText(), HasSubstr(url + " (Timeout was reached)"));
  EXPECT_GE(waited, kSilenceLimit);
  EXPECT_LT(waited, kSilenceLimit + std::chrono::seconds(5));
  close(listener);
}

// Feeds a text once into a pipe that a reader opens by name. An open after that finds the pipe empty, not blocked.
class PipeWriter {
 public:
  PipeWriter(const std::string& path, std::string text, int writeEnd = -1)
      : thread_([this, path, text = std::move(text), writeEnd] {
          const int descriptor = writeEnd >= 0 ? writeEnd : open(path.c_str(), O_WRONLY);
          EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
          close(descriptor);
          while (!isDone_) {
            const int late = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (late >= 0) close(late);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}

  ~PipeWriter() {
    isDone_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> isDone_ = false;
  std::thread thread_;
};

TEST(Documents, InFilesAreReadOnceSoThatPipesCanBeNamed) {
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

TEST(Documents, TakeTheirVersionFromTheFirstObjectThatStatesOne) {
  const auto document = [](const std::string& description, const std::string& attributes) {
    return Nest("root", Nest("image/description", description) + Nest("filter xmlns='urn:tamrix:schemas:zqs'" +
                                                                      attributes + "/ifActions/action/setFieldList"));
  };
  const std::string pastTheHead = Repeat(" ", 1024);
  std::vector<std::pair<std::string, uint32_t>> cases = {
      {document("", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"7\" <!-- zqDocVersion='7' -->", ""), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {document(pastTheHead + "zqDocVersion=\"12\"", " zqDocVersion = '7'"), 0},
  };
  // Around the places where the head and the first piece of a file end.
  for (const size_t end : {1023, 65536}) {
    for (size_t padding = end - 112; padding < end - 72; ++padding) {
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='7'"), 0);
      cases.emplace_back(document(Repeat(" ", padding), " zqDocVersion='12'"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
    }
  }
  const TemporaryDirectory directory;
  const std::string path = directory / "objects.xml";
  Parsed parsed;
  for (const auto& [text, number] : cases) {
    WriteFile(path, text);
    EXPECT_EQ(parsed.Parse(text), number) << text.size();
    EXPECT_EQ(parsed.Parse(FileInput(path)), number) << text.size();
  }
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
