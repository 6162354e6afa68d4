// Conditions have the same elements in definitions and in entry requests. An unknown operation or operand, or one
// that lacks its record, throws Message::BadKeyword: left out, it would turn into a condition that always holds.
#pragma once

#include "util/exception.h"
#include "writer/common/depth.h"
#include "writer/common/optional_parts.h"
#include "xml/element.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// Appends the element of the tree's root to the holder; nothing for a null or empty qualification. `depth` is the
// reader's inside the holder, which counts as a node. A tree of any depth is written or refused without recursion.
void WriteQualification(Element holder, ReaderDepth depth, const ZQQualifierStruct* qualifier);

// Adds the holder to the parent, inside which the reader is at `depth`; nothing for a null or empty qualification.
void AddQualificationIfAny(Element parent, Token holder, ReaderDepth depth, const ZQQualifierStruct* qualifier);

// Inside the limits of a field, which the field's own handler reads, and which may stand in a form.
inline void AddQualificationIfAny(Element parent, Token holder, const ZQQualifierStruct* qualifier) {
  AddQualificationIfAny(parent, holder, kInFieldOfForm, qualifier);
}

// What follows is shared with assignments.

void WriteStatusHistoryValue(Element parent, const ZQStatusHistoryValue& value);
void WriteCurrencyPart(Element parent, const ZQCurrencyPartStruct& part);

template <class Record>
const Record& RequireRecord(const Record* record) {
  if (record == nullptr) throw ZQXMLException(Message::BadKeyword);
  return *record;
}

}  // namespace zqxml
