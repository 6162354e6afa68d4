#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <xalanc/XalanDOM/XalanDOMException.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "api/catch_ladder.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/status.h"
#include "support/surroundings.h"
#include "util/file.h"
#include "xml/parsers.h"
#include "xml/tree.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)" + Repeat(" ", 29);

TEST(DocumentFrame, OnlyTheFlagOneWritesTheRoot) {
  MemoryOutput out;
  Status status;
  for (const uint8_t withRoot : std::initializer_list<uint8_t>{0, 1, 2}) {
    ASSERT_EQ(SetDocHeaderToXML(out, withRoot, status), ZQ_STATUS_OK);
    EXPECT_EQ(out.Text(), kDeclaration + (withRoot == 1 ? "\n<root>\n" : ""));
    ASSERT_EQ(SetDocFooterToXML(out, withRoot, status), ZQ_STATUS_OK);
    EXPECT_TRUE(out.WasDelivered());
    EXPECT_EQ(out.Text(), withRoot == 1 ? "</root>\n" : "");
  }
}

TEST(DocumentFrame, FilesAndDescriptorsAccumulate) {
  const TemporaryDirectory directory;
  const std::string path = directory / "out.xml";
  Status status;
  ZQXMLOutputDoc byName = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
  ASSERT_EQ(SetDocHeaderToXML(&byName, 1, status), ZQ_STATUS_OK);
  ASSERT_EQ(SetDocFooterToXML(&byName, 1, status), ZQ_STATUS_OK);
  const File file(path.c_str(), O_WRONLY | O_APPEND);
  ZQXMLOutputDoc byDescriptor = {.docType = ZQ_DOC_DESCRIPTOR, .descriptor = file.Descriptor()};
  ASSERT_EQ(SetDocFooterToXML(&byDescriptor, 1, status), ZQ_STATUS_OK);
  EXPECT_EQ(ReadFile(path), kDeclaration + "\n<root>\n</root>\n</root>\n");
}

TEST(DocumentFrame, FailedDeliveryIsReported) {
  const File fullDevice("/dev/full", O_WRONLY);
  ASSERT_TRUE(fullDevice.IsOpen());
  std::pair<ZQXMLOutputDoc, uint32_t> cases[] = {
      {{.docType = ZQ_DOC_URL}, ZQ_MSG_BAD_DOCUMENT_KIND},
      {{.docType = ZQ_DOC_FILE}, ZQ_MSG_CANNOT_OPEN_OUTPUT},
      {{.docType = ZQ_DOC_FILE, .fileName = "/no/such/directory/out.xml"}, ZQ_MSG_CANNOT_OPEN_OUTPUT},
      {{.docType = ZQ_DOC_FILE, .fileName = "/dev/full"}, ZQ_MSG_WRITE_FAILED},
      {{.docType = ZQ_DOC_DESCRIPTOR, .descriptor = fullDevice.Descriptor()}, ZQ_MSG_WRITE_FAILED},
      {{.docType = ZQ_DOC_DESCRIPTOR, .descriptor = -1}, ZQ_MSG_WRITE_FAILED},
  };
  Status status;
  for (auto& [out, number] : cases) {
    EXPECT_EQ(SetDocHeaderToXML(&out, 1, status), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.Number(), number);
  }
  EXPECT_EQ(SetDocFooterToXML(nullptr, 1, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_BAD_DOCUMENT_KIND);
}

// Taken for a file, the name would lead into the folder made for it here.
TEST(DocumentFrame, IsNeverWrittenToAFileNamedLikeAUrl) {
  if (!InChildProcess({})) return;
  const TemporaryDirectory directory;
  ASSERT_EQ(chdir(directory.Path().c_str()), 0);
  std::filesystem::create_directories(directory.Path() / "http:/127.0.0.1");
  Status status;
  ZQXMLOutputDoc out = {.docType = ZQ_DOC_FILE, .fileName = "http://ann:secret@127.0.0.1/out.xml"};
  EXPECT_EQ(SetDocHeaderToXML(&out, 1, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_CANNOT_OPEN_OUTPUT);
  EXPECT_EQ(status.AppendedText(), "http://127.0.0.1/out.xml");
  EXPECT_TRUE(std::filesystem::is_empty(directory.Path() / "http:/127.0.0.1"));
}

// The signal state of the calling thread and its process, as far as one signal goes.
struct SignalState {
  void (*handler)(int);
  bool blocked;
  bool pending;

  static SignalState Of(int signal) {
    struct sigaction action = {};
    sigset_t mask;
    sigset_t pending;
    sigaction(signal, nullptr, &action);
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    sigpending(&pending);
    return {action.sa_handler, sigismember(&mask, signal) == 1, sigismember(&pending, signal) == 1};
  }

  bool operator==(const SignalState&) const = default;
};

std::atomic<int> sigpipesHandled = 0;

TEST(DocumentFrame, AReaderThatHasGoneFailsTheWriteAndNeverSignalsTheHost) {
  if (!InChildProcess({})) return;
  const auto countSigpipe = [](int) { ++sigpipesHandled; };
  sigset_t sigpipe;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  const struct {
    const char* host;
    void (*handler)(int);
    bool blocked;
    bool pending;
  } hosts[] = {
      {"default", SIG_DFL, false, false},
      {"handled", countSigpipe, false, false},
      {"ignored", SIG_IGN, false, false},
      {"blocked", SIG_DFL, true, false},
      {"blocked with one pending", SIG_DFL, true, true},
  };
  for (const auto& host : hosts) {
    for (const bool overSocket : {false, true}) {
      SCOPED_TRACE(std::string(host.host) + (overSocket ? ", socket" : ", pipe"));
      int ends[2];
      ASSERT_EQ(overSocket ? socketpair(AF_UNIX, SOCK_STREAM, 0, ends) : pipe(ends), 0);
      close(ends[0]);
      std::signal(SIGPIPE, host.handler);
      pthread_sigmask(host.blocked ? SIG_BLOCK : SIG_UNBLOCK, &sigpipe, nullptr);
      if (host.pending) pthread_kill(pthread_self(), SIGPIPE);
      const SignalState before = SignalState::Of(SIGPIPE);

      ZQXMLOutputDoc out = {.docType = ZQ_DOC_DESCRIPTOR, .descriptor = ends[1]};
      Status status;
      EXPECT_EQ(SetDocHeaderToXML(&out, 1, status), ZQ_STATUS_ERROR);
      EXPECT_EQ(status.Number(), ZQ_MSG_WRITE_FAILED);
      EXPECT_EQ(SignalState::Of(SIGPIPE), before);
      EXPECT_EQ(sigpipesHandled, 0);

      const timespec now = {};
      if (host.pending) sigtimedwait(&sigpipe, nullptr, &now);
      close(ends[1]);
    }
  }
}

TEST(DocumentFrame, AFileAtTheHostsSizeLimitFailsTheWriteAndNeverSignalsTheHost) {
  if (!InChildProcess({})) return;
  const TemporaryDirectory directory;
  const std::string path = directory / "out.xml";
  WriteFile(path, Repeat(" ", 90));
  const rlimit limit = {.rlim_cur = 100, .rlim_max = RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  sigset_t sigxfsz;
  sigemptyset(&sigxfsz);
  sigaddset(&sigxfsz, SIGXFSZ);
  // The first write stops short at the limit, the second finds it reached; the host ends on the signal, or has one
  // pending and blocked already, for this thread or for the whole process, and still has that one alone afterwards.
  enum class Pending { kNone, kForThread, kForProcess };
  for (const Pending pending : {Pending::kNone, Pending::kForThread, Pending::kForProcess}) {
    SCOPED_TRACE(static_cast<int>(pending));
    if (pending != Pending::kNone) {
      pthread_sigmask(SIG_BLOCK, &sigxfsz, nullptr);
      pending == Pending::kForThread ? pthread_kill(pthread_self(), SIGXFSZ) : kill(getpid(), SIGXFSZ);
    }
    const SignalState before = SignalState::Of(SIGXFSZ);
    ZQXMLOutputDoc out = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
    Status status;
    EXPECT_EQ(SetDocHeaderToXML(&out, 1, status), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.Number(), ZQ_MSG_WRITE_FAILED);
    EXPECT_EQ(SignalState::Of(SIGXFSZ), before);
    if (pending != Pending::kNone) {
      const timespec now = {};
      EXPECT_EQ(sigtimedwait(&sigxfsz, nullptr, &now), SIGXFSZ);
      EXPECT_FALSE(SignalState::Of(SIGXFSZ).pending) << "a second one was left pending";
    }
  }
  EXPECT_EQ(ReadFile(path).size(), 100U);
}

TEST(CatchLadder, TurnsEveryExceptionIntoOneEntry) {
  const struct {
    void (*work)();
    uint32_t number;
    const char* text;
  } cases[] = {
      {[] {
         throw ZQXMLException(Message::ElementNotAllowed, "vui", Position{3, 17});
       },
       8941, "vui, line: 3, column 17"},
      {[] { throw ZQXMLException(Message::ElementNotAllowed, "vui", std::nullopt); }, 8941, ""},
      {[] { throw ZQXMLException::AboutElement(Message::UndeclaredElement, "a"); }, 8962, "<a>"},
      {[] { throw std::bad_alloc(); }, 300, ""},
      {[] { throw xercesc::OutOfMemoryException(); }, 300, ""},
      {[] { throw xercesc::DOMException(xercesc::DOMException::NAMESPACE_ERR); }, 8940,
       "DOMCode: Namespace error; attempt is made to create or change an object in a way which is incorrect with "
       "respect to namespaces"},
      {[] { throw xalanc::XalanDOMException(xalanc::XalanDOMException::NOT_FOUND_ERR); }, 8940,
       "DOMCode: Not found error; "},
      {[] { throw xercesc::SAXException(u"unexpected end"); }, 8940, "unexpected end"},
      {[] { throw 1; }, 8940, ""},
  };
  for (const auto& c : cases) {
    Status status;
    EXPECT_EQ(Guarded(status, c.work), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.List().count, 1U);
    EXPECT_EQ(status.Number(), c.number);
    EXPECT_EQ(status.AppendedText(), c.text);
  }
}

TEST(Initialisation, MustComeFirst) {
  if (!InChildProcess({kUninitialised})) return;
  EXPECT_EQ(ThrownNumber([] { MakeSaxReader(Namespaces::Off); }), ZQ_MSG_NOT_INITIALISED);
  EXPECT_EQ(ThrownNumber([] { Tree(); }), ZQ_MSG_NOT_INITIALISED);
  Status status;
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_OK);
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_OK);
  EXPECT_EQ(ThrownNumber([] { MakeSaxReader(Namespaces::Off); }), 0U);
}

// A host that started Xerces itself, with memory of its own that runs short.
TEST(Initialisation, AFailedStartIsTriedAgain) {
  if (!InChildProcess({kUninitialised})) return;
  static struct : xercesc::MemoryManager {
    bool exhausted = false;
    MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t size) override {
      return exhausted ? throw xercesc::OutOfMemoryException() : std::malloc(size);
    }
    void deallocate(void* block) override { std::free(block); }
  } memory;
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &memory);

  Status status;
  memory.exhausted = true;
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_NO_MEMORY);
  memory.exhausted = false;
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_OK);
  EXPECT_EQ(ThrownNumber([] { MakeSaxReader(Namespaces::Off); }), 0U);
}

}  // namespace
}  // namespace zqxml::test
