#include "xml/runtime.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/exception.h"
#include "util/numeric_locale.h"
#include "xml/transcode.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

struct Runtime {
  std::mutex initLock;
  bool initAttempted = false;
  char initFailure[256] = "";
  NumericLocales numericLocales{};
  std::atomic<bool> running = false;
  std::atomic<bool> processIsExiting = false;
} runtime;

void Start() {
  try {
    xercesc::XMLPlatformUtils::Initialize();
    xalanc::XalanTransformer::initialize();
    runtime.numericLocales = CaptureNumericLocale("");
    std::atexit([] { runtime.processIsExiting = true; });
    runtime.running = true;
  } catch (const xercesc::XMLException& failure) {
    CopyBounded(runtime.initFailure, ToLocalLossy(ViewOf(failure.getMessage())));
  } catch (...) {
    // Nothing is known beyond the number.
  }
}

// Unloading must give the libraries' memory back, but at exit other threads may still be parsing. The two differ in
// order: exit handlers run before this function at exit, and after it on dlclose.
[[gnu::destructor]] void StopOnUnload() {
  if (runtime.processIsExiting || !runtime.running.exchange(false)) return;
  xalanc::XalanTransformer::terminate();
  xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace

void InitialiseXmlLibraries() {
  if (runtime.running) return;
  const std::lock_guard lock(runtime.initLock);
  if (!std::exchange(runtime.initAttempted, true)) Start();
  if (!runtime.running) throw ZQXMLException(Message::NotInitialised, runtime.initFailure);
}

void RequireXmlLibraries() {
  if (!runtime.running) throw ZQXMLException(Message::NotInitialised);
}

}  // namespace zqxml
