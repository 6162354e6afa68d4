#include "migrate/transformer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <xalanc/XalanTransformer/XalanDocumentBuilder.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/sax/EntityResolver.hpp>

#include "migrate/result_writer.h"
#include "migrate/source_tree.h"
#include "migrate/stylesheets.h"
#include "util/exception.h"
#include "util/unload.h"
#include "xml/setup/reserve_memory.h"
#include "xml/setup/runtime.h"
#include "xml/sources/input_source.h"

namespace zqxml {
namespace {

using xalanc::XalanCompiledStylesheet;
using xalanc::XalanTransformer;

constexpr std::string_view kStylesheets[] = {
    kIdentityStylesheet, kUpFrom7Stylesheet, kUpFrom8Stylesheet, kDownTo10Stylesheet,
    kDownTo9Stylesheet,  kDownTo8Stylesheet, kDownTo7Stylesheet,
};

// The only thing that a stylesheet imports. Answering every request also keeps Xalan away from the file system.
class IdentityResolver final : public xercesc::EntityResolver {
 public:
  xercesc::InputSource* resolveEntity(const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
    return MakeMemorySource(kIdentityStylesheet).release();
  }
};

void Check(int xalanResult) {
  if (xalanResult != 0) throw ZQXMLException(Message::XmlFailure);
}

// Half of it holds all that a piece of work allocates, so that work that the heap fails can end without a throw, which
// Xalan cannot take inside its destructors.
constexpr size_t kTransformerReserve = 128 << 10;

// Half of it holds all that compiling the largest stylesheet allocates (some 700 KB), so that a compile never meets a
// throw from its memory, which it might meet inside a destructor.
constexpr size_t kCompilerReserve = 2 << 20;

// A transformer with its own memory, which it must not outlive. Xalan allocates even in destructors, where a failure
// ends the process, so its memory lends where the heap fails, and the lack is reported once Xalan is done.
struct Xalan {
  explicit Xalan(size_t reserve = kTransformerReserve)
      : memory(reserve, ReserveMemoryManager::Refusal::kOutOfMemoryException) {
    transformer.setErrorStream(nullptr);
    transformer.setWarningStream(nullptr);
  }
  Xalan(const Xalan&) = delete;
  Xalan& operator=(const Xalan&) = delete;
  ~Xalan() { memory.LendAll(); }  // XalanTransformer allocates as it is destroyed.

  // Runs Xalan's work, and reports a lack of memory even where Xalan survived it or turned it into an error.
  template <class Work>
  void Run(Work&& work) {
    memory.Prepare();
    const int result = work(transformer);
    if (memory.RanShort()) throw std::bad_alloc();
    Check(result);
  }

  ReserveMemoryManager memory;
  XalanTransformer transformer{memory};
};

// A compiled stylesheet may be shared by any number of transformers, but a transformer keeps the state of its current
// transform, so it serves one thread at a time. Making a transformer does not survive every lack of memory (ICU's
// number formats crash on it), so InitXMLParser makes all of them at once, as many as the machine has processors, and
// they are kept; a thread that finds none free waits for one.
class Engines {
 public:
  Engines() {
    compiler_->transformer.setEntityResolver(&resolver_);
    compiled_.reserve(std::size(kStylesheets));
    for (const std::string_view stylesheet : kStylesheets) {
      std::istringstream text{std::string(stylesheet)};
      xalanc::XSLTInputSource source(text);
      source.setSystemId(u"file:///");  // An absolute base, so that imports do not depend on the working directory.
      const XalanCompiledStylesheet* compiled = nullptr;
      compiler_->Run([&](XalanTransformer& xalan) { return xalan.compileStylesheet(source, compiled); });
      compiled_.push_back(compiled);
    }
    compiler_->memory.StopLending();  // Every transformer reads the compiled stylesheets.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 64U);
    while (transformers_.size() < count) transformers_.push_back(std::make_unique<Xalan>());
    for (const auto& xalan : transformers_) idle_.push_back(xalan.get());
  }

  const XalanCompiledStylesheet& Compiled(std::string_view stylesheet) const {
    // By content: each unit that names a stylesheet may hold its own copy of the text.
    const auto* known = std::ranges::find(kStylesheets, stylesheet);
    return *compiled_.at(static_cast<size_t>(known - std::begin(kStylesheets)));
  }

  // Lends a transformer to the calling thread for its lifetime.
  class Lease {
   public:
    explicit Lease(Engines& engines) : engines_(engines) {
      std::unique_lock lock(engines_.lock_);
      engines_.released_.wait(lock, [&] { return !engines_.idle_.empty(); });
      xalan_ = engines_.idle_.back();
      engines_.idle_.pop_back();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
      {
        const std::lock_guard lock(engines_.lock_);
        engines_.idle_.push_back(xalan_);  // Never allocates: it has room for all.
      }
      engines_.released_.notify_one();
    }

    Xalan& Get() const { return *xalan_; }

   private:
    Engines& engines_;
    Xalan* xalan_;
  };

 private:
  IdentityResolver resolver_;
  std::unique_ptr<Xalan> compiler_ = std::make_unique<Xalan>(kCompilerReserve);  // It owns the compiled stylesheets.
  std::vector<const XalanCompiledStylesheet*> compiled_;
  std::vector<std::unique_ptr<Xalan>> transformers_;

  std::mutex lock_;
  std::condition_variable released_;
  std::vector<Xalan*> idle_;
};

std::mutex enginesLock;
std::atomic<Engines*> engines = nullptr;

Engines& TheEngines() {
  Engines* const made = engines.load(std::memory_order_acquire);
  if (made == nullptr) throw ZQXMLException(Message::NotInitialised);
  return *made;
}

}  // namespace

void PrepareTransformers() {
  RequireXmlLibraries();
  const std::lock_guard lock(enginesLock);
  if (engines.load(std::memory_order_relaxed) != nullptr) return;
  auto made = std::make_unique<Engines>();
  // Made after the XML libraries started, so given back before they stop.
  static const AtUnload kRelease([] { delete engines.exchange(nullptr); });
  engines.store(made.release(), std::memory_order_release);
}

std::u16string Transform(std::string_view stylesheet, const xercesc::InputSource& source) {
  Engines& set = TheEngines();
  const Engines::Lease lease(set);
  ResultWriter result;
  Xalan& engine = lease.Get();
  engine.Run([&](XalanTransformer& xalan) {
    xalanc::XalanDocumentBuilder* const tree = xalan.createDocumentBuilder();
    const XalanTransformer::EnsureDestroyDocumentBuilder treeOwner(xalan, tree);
    BuildSourceTree(source, *tree->getContentHandler(), engine.memory);
    return xalan.transform(*tree, &set.Compiled(stylesheet), xalanc::XSLTResultTarget(result));
  });
  return result.TakeText();
}

}  // namespace zqxml
