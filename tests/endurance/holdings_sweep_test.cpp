// A failed call gives back every descriptor and block that it took, for each kind of document and on fresh and used
// handles: the process holds what it held before, once the next call has run.
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "endurance/holdings.h"
#include "endurance/process_allocations.h"
#include "endurance/sweep.h"
#include "structs/items.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "zqxml/entry_calls.h"

namespace zqxml::test {
namespace {

enum class Call { kParse, kList, kPull };
enum class Kind { kMemory, kFile, kPipe, kUrl };

struct Case {
  std::string name;
  Call call;
  Kind kind;
  bool usedHandle;
};

void PrintTo(const Case& sweep, std::ostream* out) { *out << sweep.name; }

// Serves every request with the document that its path names, in a process of its own: the failing allocations of
// this one cannot reach it, and its sockets are not this process's.
class DocumentServer {
 public:
  DocumentServer(const std::string& definitions, const std::string& call) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(listener, generic, size) == 0 && getsockname(listener, generic, &size) == 0);
    EXPECT_EQ(listen(listener, 16), 0);
    port_ = ntohs(address.sin_port);
    const std::string replies[] = {Reply(definitions), Reply(call)};
    child_ = fork();
    if (child_ == 0) Serve(listener, replies);
    close(listener);
  }

  ~DocumentServer() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }

  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  static std::string Reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

  // "/call.xml" gives the second reply, any other path the first.
  [[noreturn]] static void Serve(int listener, const std::string (&replies)[2]) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    while (true) {
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      std::string request;
      char buffer[4096];
      ssize_t count = 0;
      while (request.find("\r\n\r\n") == std::string::npos && (count = read(connection, buffer, sizeof buffer)) > 0) {
        request.append(buffer, static_cast<size_t>(count));
      }
      const std::string& reply = replies[request.starts_with("GET /call.xml ") ? 1 : 0];
      for (size_t sent = 0;
           sent < reply.size() && (count = write(connection, reply.data() + sent, reply.size() - sent)) > 0;) {
        sent += static_cast<size_t>(count);
      }
      close(connection);
    }
  }

  pid_t child_ = -1;
  uint16_t port_ = 0;
};

const std::string kDefinitions = ReadData("writer/filter.xml");
const std::string kEntryCall = ReadData("entry/create.xml");

class HoldingsSweep : public testing::TestWithParam<Case> {
 protected:
  // The document of the case as the call takes it, while the work runs.
  template <class Work>
  std::string WithInput(const std::string& text, const char* urlPath, const Work& work) {
    switch (GetParam().kind) {
      case Kind::kMemory:
        return work(MemoryInput(text));
      case Kind::kFile: {
        const std::string path = folder_ / (urlPath + 1);
        return work(ZQXMLInputDoc{.docType = ZQ_DOC_FILE, .fileName = path.c_str()});
      }
      case Kind::kPipe: {
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const bool written = write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(ends[1]);
        struct Closer {
          int end;
          ~Closer() { close(end); }
        } reading{ends[0]};
        if (!written) throw std::runtime_error("pipe too small");
        const std::string path = "/dev/fd/" + std::to_string(ends[0]);
        return work(ZQXMLInputDoc{.docType = ZQ_DOC_FILE, .fileName = path.c_str()});
      }
      case Kind::kUrl: {
        const std::string url = server_.Url(urlPath);
        return work(ZQXMLInputDoc{.docType = ZQ_DOC_URL, .url = url.c_str()});
      }
    }
    return "";
  }

  std::string Run() {
    const Case& sweep = GetParam();
    if (sweep.call == Call::kPull) {
      return WithInput(kEntryCall, "/call.xml", [](const ZQXMLInputDoc& in) {
        char form[ZQ_NAME_SIZE];
        char entryId[ZQ_ENTRY_ID_SIZE];
        Owned<ZQFieldValueList> fields;
        uint32_t version = 0;
        Check([&](ZQStatusList* status) {
          return PullCreateEntryFromXML(&in, form, &*fields, entryId, &version, status);
        });
        return std::string(form) + " " + std::to_string(fields->count);
      });
    }
    return WithInput(kDefinitions, "/definitions.xml", [&](const ZQXMLInputDoc& in) {
      const auto call = [&](Parser& parser) {
        if (sweep.call == Call::kList) return std::to_string(ListObjects(parser, in)->count);
        return std::to_string(ParsedDefinitions(parser, in).items->count);
      };
      if (sweep.usedHandle) return call(used_);
      Parser fresh;
      return call(fresh);
    });
  }

  TemporaryDirectory folder_;
  DocumentServer server_{kDefinitions, kEntryCall};
  Parser used_;
};

TEST_P(HoldingsSweep, LeavesNothingBehindAFailedCall) {
  WriteFile(folder_ / "definitions.xml", kDefinitions);
  WriteFile(folder_ / "call.xml", kEntryCall);
  const std::string expected = Run();
  std::vector<std::string> leftBehind;
  int failedCalls = 0;
  // Each failure point is met twice, and measured the second time: what a library keeps the first time that a
  // failure reaches some code, a table that it fills once, is no leak, and a leak is taken again each time.
  const auto failingAt = [&](uint64_t index) {
    FailingProcessAllocation failure(index);
    try {
      EXPECT_EQ(failure.During([&] { return Run(); }), expected) << "allocation " << index;
    } catch (const CallFailed& refusal) {
      // Curl reports some of its failed allocations as a host that cannot be found or a malformed URL.
      const bool mayBeCurls = GetParam().kind == Kind::kUrl && refusal.number == ZQ_MSG_CANNOT_OPEN_INPUT;
      EXPECT_THAT(refusal.number, testing::AnyOf(ReportsLackOfMemory(), mayBeCurls ? refusal.number : 0U))
          << "allocation " << index << ": " << refusal.what();
      ++failedCalls;
    } catch (const std::bad_alloc&) {
      // The test's own allocation.
    }
    EXPECT_EQ(Run(), expected) << "after allocation " << index;
    return failure.Happened();
  };
  uint64_t index = 0;
  for (; failingAt(index); ++index) {
    const Holdings before = Holdings::Now();
    failingAt(index);
    const Holdings after = Holdings::Now();
    if (after != before) {
      leftBehind.push_back(std::to_string(index) + ": " + std::to_string(after.descriptors - before.descriptors) +
                           " descriptors, " + std::to_string(after.blocks - before.blocks) + " blocks");
    }
  }
  EXPECT_GT(failedCalls, 0);
  EXPECT_THAT(leftBehind, testing::IsEmpty());
  std::printf("%d of %d allocations failing the call\n", failedCalls / 2, static_cast<int>(index));
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  const std::pair<Kind, const char*> kinds[] = {
      {Kind::kMemory, "Memory"}, {Kind::kFile, "File"}, {Kind::kPipe, "Pipe"}, {Kind::kUrl, "Url"}};
  for (const auto& [kind, kindName] : kinds) {
    cases.push_back({std::string("Pull_") + kindName, Call::kPull, kind, false});
    for (const bool used : {false, true}) {
      const std::string handle = used ? "_UsedHandle" : "_FreshHandle";
      cases.push_back({std::string("Parse_") + kindName + handle, Call::kParse, kind, used});
      cases.push_back({std::string("List_") + kindName + handle, Call::kList, kind, used});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Calls, HoldingsSweep, testing::ValuesIn(AllCases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zqxml::test
