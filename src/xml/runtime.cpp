#include "xml/runtime.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/exception.h"
#include "util/numeric_locale.h"
#include "util/unload.h"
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
} runtime;

void Stop() {
  runtime.running = false;
  xalanc::XalanTransformer::terminate();
  xercesc::XMLPlatformUtils::Terminate();
}

void Start() {
  try {
    xercesc::XMLPlatformUtils::Initialize();
    xalanc::XalanTransformer::initialize();
    runtime.numericLocales = CaptureNumericLocale("");
    static const AtUnload kStop(Stop);
    runtime.running = true;
  } catch (const xercesc::XMLException& failure) {
    CopyBounded(runtime.initFailure, ToLocalLossy(ViewOf(failure.getMessage())));
  } catch (...) {
    // Nothing is known beyond the number.
  }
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
