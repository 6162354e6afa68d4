// The mapped entry exports, with records and failures as texts that a table of cases can hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/reply_records.h"
#include "support/status.h"
#include "zqxml/mapped_entries.h"

namespace zqxml::test {

enum class Call { Create, Set, Service, Get };

std::string InMapping(std::string_view declarations);

// A formMapping for the form of that name around the declarations.
std::string InForm(std::string_view formName, std::string_view declarations);

// An element of the type string, bound to a field.
std::string Leaf(std::string_view name, uint32_t fieldId, std::string_view attributes = "");

// 'text', int 3, null ...
std::string Describe(const ZQValueStruct& value);

// The number and text of the one entry that a failure leaves.
std::string DescribeFailure(uint32_t result, Status& status);

// "Form(700='text' 701=null Child(800=int 3))" for each record, or the number and text of the failure.
std::string MapInput(Call call, const std::string& mapping, const std::string& input, const char* mode = nullptr);

// The reply, "(null)", or the number and text of the failure.
std::string Render(Call call, const std::string& mapping, const ComplexEntryGetRecordList* lists,
                   ZQPropList* connection = nullptr, bool withDeclaration = false);

// The text must outlive the value.
ZQValueStruct Characters(const char* text);

}  // namespace zqxml::test
