#include "xml/runtime.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "util/numeric_locale.h"
#include "util/unload.h"
#include "xml/transcode.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

// Xerces's own memory manager throws OutOfMemoryException, on which Xerces skips its clean-up on purpose: it leaks
// what the parse had built and leaves the parser marked busy. Any other exception is cleaned up after like a
// handler's, and the catch ladder reports std::bad_alloc as a lack of memory all the same.
class PlainMemoryManager final : public xercesc::MemoryManager {
 public:
  void* allocate(XMLSize_t size) override { return ::operator new(size); }
  void deallocate(void* block) override { ::operator delete(block); }
  MemoryManager* getExceptionMemoryManager() override { return this; }
};

struct Runtime {
  std::mutex initLock;
  bool initAttempted = false;
  char initFailure[256] = "";
  NumericLocales numericLocales{};
  std::atomic<bool> running = false;
} runtime;

PlainMemoryManager* memory = nullptr;  // Outlives the XML libraries' statics, which give it memory back at exit.

void Stop() {
  runtime.running = false;
  xalanc::XalanTransformer::terminate();
  xercesc::XMLPlatformUtils::Terminate();
  delete std::exchange(memory, nullptr);
}

void Start() {
  try {
    memory = new PlainMemoryManager;
    xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, memory);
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
