#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

// Runs the library's own stylesheets, for one thread at a time. Making one costs nothing: Xalan is set up, and each
// stylesheet compiled, when first needed.
class Transformer {
 public:
  Transformer() noexcept;
  ~Transformer();

  // The stylesheet is one of migrate/stylesheets.h. The result has no XML declaration, comments or processing
  // instructions. Throws Message::XmlFailure for a source that is not well formed or is nested too deeply.
  std::u16string Transform(std::string_view stylesheet, const xercesc::InputSource& source);

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zqxml
