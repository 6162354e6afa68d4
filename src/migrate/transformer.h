#pragma once

#include <string>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

// Runs one of the library's own stylesheets (migrate/stylesheets.h). Any number of threads may call it at once.
// The first call of the process compiles the stylesheets and makes the transformers, which last until the library is
// unloaded; if that fails, the next call tries again. The result has no XML declaration, comments or processing
// instructions. Throws Message::XmlFailure for a source that is not well formed or is nested too deeply.
std::u16string Transform(std::string_view stylesheet, const xercesc::InputSource& source);

}  // namespace zqxml
