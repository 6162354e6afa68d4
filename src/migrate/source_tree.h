#pragma once

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/ContentHandler.hpp>

namespace zqxml {

// Feeds a document's elements, packed attributes and texts to a tree builder. Xalan's own parser is no option for
// outside input, as it reads external entities. Throws Message::XmlFailure, also for nesting deeper than 512. The
// packed attributes take their memory from the builder's transformer: Xalan's list of them allocates as it is
// destroyed.
void BuildSourceTree(const xercesc::InputSource& source, xercesc::ContentHandler& builder,
                     xercesc::MemoryManager& memory);

}  // namespace zqxml
