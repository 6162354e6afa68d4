// Entry ids and lists of field ids. The writers add nothing for a list that is null or empty.
#pragma once

#include <string>
#include <string_view>

#include "entry/call_reader.h"
#include "xml/element.h"
#include "zqxml/entries.h"
#include "zqxml/lists.h"

namespace zqxml {

// The ids with "|" between them.
std::string JoinEntryId(const ZQEntryIdList& entryId);

// As an <entryId> child, and as the attribute "id".
void WriteEntryId(Element parent, const ZQEntryIdList* entryId);
void WriteIdAttribute(Element element, const ZQEntryIdList* entryId);

void WriteFieldIds(Element parent, const ZQInternalIDList* fieldIds);

// Releases what the list held. All readers refuse an entry id that does not fit its slot.
void ReadIdAttribute(const DomElement& element, ZQEntryIdList& entryId);

// These skip a null output, and refuse a call without the element with missingText. Of several elements the last with
// a text counts.
void ReadEntryId(const CallReader& call, std::string_view missingText, ZQEntryIdList* entryId);
void ReadFieldIds(const CallReader& call, std::string_view missingText, ZQInternalIDList* fieldIds);

// As ReadEntryId: only the first id, into a buffer of ZQ_ENTRY_ID_SIZE bytes; and one list for each element.
void ReadSingleEntryId(const CallReader& call, std::string_view missingText, char* entryId);
void ReadEntryIdLists(const CallReader& call, std::string_view missingText, ZQEntryIdListList* entryIds);

}  // namespace zqxml
