/*
 * Turns entry ids and lists of field ids into separated text for a call's XML, and reads such text
 * back into lists. Writing goes through Join and reading through ForEachPiece, with the same
 * separator constants, so changing one changes the format in both directions. A target list is
 * released before new ids are appended, so a later text replaces the old ids.
 */
#include "entry/ids.h"

#include <algorithm>

#include "structs/owned.h"
#include "writer/common/optional_parts.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

constexpr char kEntryIdSeparator = '|';
constexpr char kFieldIdSeparator = ' ';

template <class List, class Format>
std::string Join(const List& list, char separator, Format format) {
  std::string text;
  for (const auto& item : Items(list)) text.append(format(item)).push_back(separator);
  // Every item was followed by a separator, so the last one goes: A and B give "A|B|", then "A|B".
  // An empty list has none to take off.
  if (!text.empty()) text.pop_back();
  return text;
}

// Empty pieces are dropped.
template <class Store>
void ForEachPiece(std::string_view text, char separator, Store store) {
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    // Without a further separator find gives npos, which min turns into the end of the text; start
    // then passes the end and the loop stops. "a||b" gives a, an empty piece that is skipped, and
    // b.
    end = std::min(text.find(separator, start), text.size());
    if (end > start) store(text.substr(start, end - start));
  }
}

void SplitEntryId(std::string_view text, std::string_view tooLongText, ZQEntryIdList& entryId) {
  Release(entryId);
  ForEachPiece(text, kEntryIdSeparator, [&](std::string_view id) {
    // Cut short, it could name another entry.
    if (id.size() >= ZQ_ENTRY_ID_SIZE) Refuse(tooLongText);
    CopyBounded(AppendItem(entryId), id);
  });
}

void ReadEntryIdElement(const DomElement& element, ZQEntryIdList& entryId) {
  const std::string text = LeafText(element);
  if (!text.empty()) SplitEntryId(text, "Element entryId holds an id longer than 15 bytes.", entryId);
}

}  // namespace

std::string JoinEntryId(const ZQEntryIdList& entryId) {
  return Join(entryId, kEntryIdSeparator, [](const auto& id) { return TextOf(id); });
}

void WriteEntryId(Element parent, const ZQEntryIdList* entryId) {
  if (HasItems(entryId)) parent.AddText("entryId", JoinEntryId(*entryId));
}

void WriteIdAttribute(Element element, const ZQEntryIdList* entryId) {
  if (HasItems(entryId)) element.SetAttribute("id", JoinEntryId(*entryId));
}

void WriteFieldIds(Element parent, const ZQInternalIDList* fieldIds) {
  if (!HasItems(fieldIds)) return;
  parent.AddText("fieldIds", Join(*fieldIds, kFieldIdSeparator, [](uint32_t id) { return FormatSigned(id); }));
}

void ReadIdAttribute(const DomElement& element, ZQEntryIdList& entryId) {
  // A missing attribute reads as empty text, which leaves the list empty. The temporary string
  // lives until the statement ends, long enough for the views into it.
  SplitEntryId(AttributeText(element, u"id").value_or(""), "Attribute id holds an id longer than 15 bytes.", entryId);
}

void ReadEntryId(const CallReader& call, std::string_view missingText, ZQEntryIdList* entryId) {
  if (entryId == nullptr) return;
  for (const DomElement* element : call.RequireAll(u"entryId", missingText)) ReadEntryIdElement(*element, *entryId);
}

void ReadFieldIds(const CallReader& call, std::string_view missingText, ZQInternalIDList* fieldIds) {
  if (fieldIds == nullptr) return;
  for (const DomElement* element : call.RequireAll(u"fieldIds", missingText)) {
    const std::string text = LeafText(*element);
    if (text.empty()) continue;
    // Released only now, since an empty element must not wipe the ids of an earlier one.
    Release(*fieldIds);
    ForEachPiece(text, kFieldIdSeparator, [&](std::string_view id) { AppendItem(*fieldIds) = ParseUnsigned(id); });
  }
}

void ReadSingleEntryId(const CallReader& call, std::string_view missingText, char* entryId) {
  if (entryId == nullptr) return;
  Owned<ZQEntryIdList> list;
  ReadEntryId(call, missingText, &*list);
  // The buffer is a bare pointer, so its bound is passed by hand. ReadEntryId has checked the
  // whole text, so an overlong second id refuses the call too.
  CopyBounded(entryId, list->count > 0 ? TextOf(list->ids[0]) : "", ZQ_ENTRY_ID_SIZE - 1);
}

void ReadEntryIdLists(const CallReader& call, std::string_view missingText, ZQEntryIdListList* entryIds) {
  if (entryIds != nullptr) ReadItems(call.RequireAll(u"entryId", missingText), *entryIds, ReadEntryIdElement);
}

}  // namespace zqxml
