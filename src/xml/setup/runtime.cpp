#include "xml/setup/runtime.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/numeric_locale.h"
#include "util/unload.h"
#include "xml/setup/reserve_memory.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// Two of them hold all that Xerces and Xalan make while they start (about 750 KB in some 4,400 blocks), with room to
// spare.
constexpr size_t kSetUpReserve = 1 << 20;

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

// The XML libraries' process-wide memory. Outlives their statics, which give it memory back at exit.
//
// Neither Xerces nor Xalan can undo a set-up that failed half way: Xerces's clean-up needs every part of its static
// data, and Xalan's crashes on a function table that it could not fill. So while they start, a block that the heap
// refuses is lent from the reserve; a set-up keeps most of what it makes until the libraries stop.
//
// Beyond the set-up a failure throws std::bad_alloc. Xerces's own manager throws OutOfMemoryException, on which Xerces
// skips its clean-up on purpose: it leaks what the parse had built and leaves the parser marked busy. Any other
// exception is cleaned up after like a handler's, and the catch ladder reports std::bad_alloc as a lack of memory.
ReserveMemoryManager* memory = nullptr;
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

// The reserve is kept while the libraries hold blocks of it.
void EndSetUp() {
  memory->StopLending();
  memory->ReleaseReserve();
}

void Start() {
  if (memory == nullptr) memory = new ReserveMemoryManager(kSetUpReserve, ReserveMemoryManager::Refusal::kBadAlloc);
  memory->Prepare();
  memory->LendAll();
  try {
    StartXerces();
    try {
      xalanc::XalanTransformer::initialize(*memory);
    } catch (...) {
      xercesc::XMLPlatformUtils::Terminate();
      throw;
    }
  } catch (...) {
    EndSetUp();
    throw;
  }
  EndSetUp();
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
