#include "xml/runtime.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/numeric_locale.h"
#include "util/unload.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// Enough for all that Xerces and Xalan make while they start (about 750 KB in some 4,400 blocks), with room to spare.
constexpr size_t kSetUpReserve = 2 << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

// The XML libraries' process-wide memory.
//
// Neither Xerces nor Xalan can undo a set-up that failed half way: Xerces's clean-up needs every part of its static
// data, and Xalan's crashes on a function table that it could not fill. So while they start, a block that the heap
// refuses is lent from a reserve taken beforehand. A set-up keeps most of what it makes until the libraries stop, so
// the reserve's blocks are not reused before all of them are back. Its pages cost nothing until they are lent.
//
// Beyond the set-up a failure throws std::bad_alloc. Xerces's own manager throws OutOfMemoryException, on which Xerces
// skips its clean-up on purpose: it leaks what the parse had built and leaves the parser marked busy. Any other
// exception is cleaned up after like a handler's, and the catch ladder reports std::bad_alloc as a lack of memory.
class ProcessMemoryManager final : public xercesc::MemoryManager {
 public:
  ProcessMemoryManager() = default;
  ProcessMemoryManager(const ProcessMemoryManager&) = delete;
  ProcessMemoryManager& operator=(const ProcessMemoryManager&) = delete;
  ~ProcessMemoryManager() override { std::free(reserve_); }

  // Throws std::bad_alloc.
  void BeginSetUp() {
    if (lent_ == 0) used_ = 0;
    if (reserve_ == nullptr) reserve_ = static_cast<std::byte*>(std::malloc(kSetUpReserve));
    if (reserve_ == nullptr) throw std::bad_alloc();
    lending_ = true;
  }

  // The reserve is kept while the libraries hold blocks of it.
  void EndSetUp() {
    lending_ = false;
    if (lent_ == 0) std::free(std::exchange(reserve_, nullptr));
  }

  void* allocate(XMLSize_t size) override {
    if (void* const block = std::malloc(size)) return block;
    if (!lending_ || size > kSetUpReserve - used_) throw std::bad_alloc();
    void* const lent = reserve_ + used_;
    used_ += (size + kAlignment - 1) / kAlignment * kAlignment;
    ++lent_;
    return lent;
  }

  void deallocate(void* block) override {
    const auto at = reinterpret_cast<uintptr_t>(block);
    const auto start = reinterpret_cast<uintptr_t>(reserve_);
    if (reserve_ != nullptr && at >= start && at < start + kSetUpReserve) {
      --lent_;
    } else {
      std::free(block);
    }
  }

  MemoryManager* getExceptionMemoryManager() override { return this; }

 private:
  std::byte* reserve_ = nullptr;
  size_t used_ = 0;
  std::atomic<size_t> lent_ = 0;  // Any thread may give back a block of the set-up.
  bool lending_ = false;
};

// Xerces's default handler ends the process. During the set-up every panic follows a failed allocation inside ICU or
// outside Xerces's memory manager. Xerces's clean-up needs all of its static data: where the static data goes on
// without what failed, it is let run to its end and then undone, but where it stops half way or has not begun,
// Xerces can neither be cleaned up nor start again. Elsewhere a panic fails the call.
class SetUpPanicHandler final : public xercesc::PanicHandler {
 public:
  enum class Outcome { kStarted, kUndone, kHalfWay };

  void panic(const PanicReasons reason) override {
    if (!settingUp_) throw ZQXMLException(Message::XmlFailure, getPanicReasonString(reason));
    switch (reason) {
      case Panic_CantLoadMsgDomain:
        outcome_ = std::max(outcome_, Outcome::kUndone);
        return;
      case Panic_AllStaticInitErr:
        outcome_ = Outcome::kHalfWay;
        return;
      default:
        throw std::bad_alloc();  // Before the static data, which would crash on a missing transcoder.
    }
  }

  void BeginSetUp() { settingUp_ = true, outcome_ = Outcome::kStarted; }
  Outcome EndSetUp() { return settingUp_ = false, outcome_; }

 private:
  bool settingUp_ = false;
  Outcome outcome_ = Outcome::kStarted;
};

constexpr std::string_view kHalfWay =
    "Xerces stopped its set-up half way for lack of memory, and cannot start again in this process";

struct Runtime {
  std::mutex initLock;
  bool xercesHalfWay = false;
  NumericLocales numericLocales{};
  std::atomic<bool> running = false;
} runtime;

ProcessMemoryManager* memory = nullptr;  // Outlives the XML libraries' statics, which give it memory back at exit.
SetUpPanicHandler panicHandler;

void Stop() {
  runtime.running = false;
  xalanc::XalanTransformer::terminate();
  xercesc::XMLPlatformUtils::Terminate();
  delete std::exchange(memory, nullptr);
}

// Xerces starts, or is left stopped where it can be.
void StartXerces() {
  if (runtime.xercesHalfWay) throw ZQXMLException(Message::NotInitialised, kHalfWay);
  panicHandler.BeginSetUp();
  try {
    xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, &panicHandler, memory);
  } catch (...) {
    // Thrown before the static data was begun.
    panicHandler.EndSetUp();
    runtime.xercesHalfWay = true;
    throw;
  }
  switch (panicHandler.EndSetUp()) {
    case SetUpPanicHandler::Outcome::kStarted:
      return;
    case SetUpPanicHandler::Outcome::kUndone:
      xercesc::XMLPlatformUtils::Terminate();
      break;
    case SetUpPanicHandler::Outcome::kHalfWay:
      runtime.xercesHalfWay = true;
      break;
  }
  throw std::bad_alloc();
}

void Start() {
  if (memory == nullptr) memory = new ProcessMemoryManager;
  memory->BeginSetUp();
  try {
    StartXerces();
    try {
      xalanc::XalanTransformer::initialize(*memory);
    } catch (...) {
      xercesc::XMLPlatformUtils::Terminate();
      throw;
    }
  } catch (...) {
    memory->EndSetUp();
    throw;
  }
  memory->EndSetUp();
  static const AtUnload kStop(Stop);
  runtime.numericLocales = CaptureNumericLocale("");
  runtime.running = true;
}

}  // namespace

void InitialiseXmlLibraries() {
  if (runtime.running) return;
  const std::lock_guard lock(runtime.initLock);
  if (runtime.running) return;
  try {
    Start();
  } catch (const xercesc::XMLException& failure) {
    throw ZQXMLException(Message::NotInitialised, ToLocalLossy(ViewOf(failure.getMessage())));
  }
}

void RequireXmlLibraries() {
  if (!runtime.running) throw ZQXMLException(Message::NotInitialised);
}

}  // namespace zqxml
