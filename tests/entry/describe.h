// Short texts for what Pull stored, so that a test can state a whole result in one line.
#pragma once

#include <string>
#include <string_view>

#include "support/entry_calls.h"
#include "support/status.h"

namespace zqxml::test {

// "1=int:7 2=char:text 3=null"
std::string Describe(const ZQFieldValueList& values);

// "file:name", "buffer:bytes", or the type's number
std::string Describe(const ZQAttachLocation& location);

// Every part that is not empty or 0, except the form, the version and the qualification.
std::string Describe(const CallArguments& arguments);

// "2/8941 text" for each entry, joined by "; ".
std::string Describe(Status& status);

// The parts inside the call's element, with a form and a version.
std::string CallDocument(const CallUnderTest& call, std::string_view parts);

// What a document holds inside the first element of that name, without tabs and line feeds.
std::string Inside(std::string_view name, std::string document);

}  // namespace zqxml::test
