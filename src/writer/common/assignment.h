// Sources of values nest, through arithmetic, functions and filter API calls, as deep as the reader can follow: each
// writer takes the reader's depth inside its parent, and refuses what would go deeper.
#pragma once

#include "writer/common/depth.h"
#include "xml/element.h"
#include "zqxml/assignments.h"

namespace zqxml {

// Adds the holder, with the element of one source of a value inside; nothing inside for an unknown kind.
void AddSource(Element parent, Token holder, ReaderDepth depth, const ZQAssignStruct& source);

// Adds the holder of a "field" source, or of the target of a push, and fills it.
void AddAssignField(Element parent, Token holder, ReaderDepth depth, const ZQAssignFieldStruct& field);

// Fills a "dde" source or action.
void WriteDDEAssign(Element parent, const ZQDDEStruct& dde);

// Adds the list, with one item of that name for each field and its source.
void AddFieldAssignList(Element parent, Token listName, Token itemName, ReaderDepth depth,
                        const ZQFieldAssignList& list);

}  // namespace zqxml
