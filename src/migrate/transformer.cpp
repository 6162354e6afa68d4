#include "migrate/transformer.h"

#include <map>
#include <sstream>

#include <xalanc/XalanTransformer/XalanDocumentBuilder.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xercesc/sax/EntityResolver.hpp>

#include "migrate/result_writer.h"
#include "migrate/source_tree.h"
#include "migrate/stylesheets.h"
#include "util/exception.h"
#include "xml/input_source.h"
#include "xml/runtime.h"

namespace zqxml {
namespace {

using xalanc::XalanTransformer;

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

}  // namespace

class Transformer::Engine {
 public:
  Engine() {
    xalan_.setEntityResolver(&resolver_);
    xalan_.setErrorStream(nullptr);
    xalan_.setWarningStream(nullptr);
  }

  std::u16string Transform(std::string_view stylesheet, const xercesc::InputSource& source) {
    xalanc::XalanDocumentBuilder* const tree = xalan_.createDocumentBuilder();
    const XalanTransformer::EnsureDestroyDocumentBuilder treeOwner(xalan_, tree);
    BuildSourceTree(source, *tree->getContentHandler());

    ResultWriter result;
    Check(xalan_.transform(*tree, Compiled(stylesheet), xalanc::XSLTResultTarget(result)));
    return result.TakeText();
  }

 private:
  const xalanc::XalanCompiledStylesheet* Compiled(std::string_view stylesheet) {
    const xalanc::XalanCompiledStylesheet*& compiled = compiled_[stylesheet.data()];
    if (compiled == nullptr) {
      std::istringstream text{std::string(stylesheet)};
      xalanc::XSLTInputSource source(text);
      source.setSystemId(u"file:///");  // An absolute base, so that imports do not depend on the working directory.
      Check(xalan_.compileStylesheet(source, compiled));
    }
    return compiled;
  }

  IdentityResolver resolver_;
  XalanTransformer xalan_;
  std::map<const char*, const xalanc::XalanCompiledStylesheet*> compiled_;  // xalan_ owns them.
};

Transformer::Transformer() noexcept = default;
Transformer::~Transformer() = default;

std::u16string Transformer::Transform(std::string_view stylesheet, const xercesc::InputSource& source) {
  RequireXmlLibraries();
  if (!engine_) engine_ = std::make_unique<Engine>();
  return engine_->Transform(stylesheet, source);
}

}  // namespace zqxml
