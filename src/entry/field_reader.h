#pragma once

#include <string_view>

#include "entry/reading.h"
#include "zqxml/entries.h"

namespace zqxml {

inline constexpr std::string_view kImproperFieldsText =
    "Elements are not Proper for Field Element of the input XML Document.";

// Both add to the list: the first reads the given <field> elements, the second those among an entry's children.
void ReadFieldValueList(const DomElements& fields, ZQFieldValueList& values);
void ReadEntryValues(const DomElement& entry, ZQFieldValueList& values);

}  // namespace zqxml
