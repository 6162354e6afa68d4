#pragma once

#include <string>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

// Compiles the stylesheets and makes the transformers, which last until the library is unloaded, unless that is
// done. InitXMLParser calls it, so that no later call meets what Xalan and ICU set up for them: ICU's number formats
// crash on a failed allocation. If it fails, it leaves nothing behind, and the next call tries again.
void PrepareTransformers();

// Runs one of the library's own stylesheets (migrate/stylesheets.h). Any number of threads may call it at once.
// The result has no XML declaration, comments or processing instructions. Throws Message::NotInitialised before
// PrepareTransformers has succeeded, and Message::XmlFailure for a source that is not well formed or is nested too
// deeply.
std::u16string Transform(std::string_view stylesheet, const xercesc::InputSource& source);

}  // namespace zqxml
