/*
 * Renders the structures that calls take and fill as short text, so that a test can compare a
 * whole call with one string. The description of the arguments is put together from those of
 * values, locations and entry ids, with Joined laying out the lists. Two further helpers work on
 * the XML itself: one wraps parts in a call's element, the other takes out what an element holds.
 */
#include "entry/describe.h"

#include "structs/items.h"

namespace zqxml::test {
namespace {

using std::to_string;

// A null pointer stays distinct from an empty string, and never reaches std::string, which must
// not be made from one.
std::string Shown(const char* text) { return text != nullptr ? text : "(null)"; }

template <class List, class DescribeItem>
std::string Joined(const List& list, std::string_view separator, DescribeItem describeItem) {
  // A separator follows each item and the last is cut off: "1 2 " becomes "1 2". For an empty list
  // the subtraction wraps to a huge count, which substr limits to the text's length, giving "".
  std::string text;
  for (const auto& item : Items(list)) text.append(describeItem(item)).append(separator);
  return text.substr(0, text.size() - separator.size());
}

std::string DescribeId(const ZQEntryIdList& entryId) {
  return "(" + Joined(entryId, ",", [](const char* id) { return id; }) + ")";
}

std::string DescribeValue(const ZQValueStruct& value) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_NULL:
      return "null";
    case ZQ_DATA_TYPE_INTEGER:
      return "int:" + to_string(value.integerValue);
    case ZQ_DATA_TYPE_REAL:
      // to_string writes six decimals, so 1.5 shows as "real:1.500000".
      return "real:" + to_string(value.realValue);
    case ZQ_DATA_TYPE_CHARACTER:
      return "char:" + Shown(value.characterValue);
    case ZQ_DATA_TYPE_DIARY:
      return "diary:" + Shown(value.diaryValue);
    case ZQ_DATA_TYPE_DECIMAL:
      return "decimal:" + Shown(value.decimalValue);
    case ZQ_DATA_TYPE_ATTACHMENT: {
      // An attachment value must have its pointer set, as it is followed unchecked.
      const ZQAttachment& attachment = *value.attachmentValue;
      return "attach:" + Shown(attachment.name) + "," + to_string(attachment.originalSize) + "," +
             to_string(attachment.compressedSize) + "," + Describe(attachment.location);
    }
    default:
      return "type" + to_string(value.dataType) + ":" + to_string(value.unsignedLongValue);
  }
}

}  // namespace

std::string Describe(const ZQFieldValueList& values) {
  return Joined(values, " ", [](auto& item) { return to_string(item.fieldId) + "=" + DescribeValue(item.value); });
}

std::string Describe(const ZQAttachLocation& location) {
  if (location.locType == ZQ_LOCATION_FILE) return "file:" + Shown(location.fileName);
  if (location.locType != ZQ_LOCATION_BUFFER) return to_string(location.locType);
  // The size sets the end, so zero bytes are kept and no terminator is needed.
  return "buffer:" + std::string(location.buffer.data, location.buffer.data + location.buffer.size);
}

std::string Describe(const CallArguments& a) {
  std::string text;
  const auto add = [&](const char* name, const std::string& part) {
    // Empty lists, empty ids and zeros are left out: id 5 and option 2 alone give "id (5); option
    // 2", and an option of 0 leaves no trace.
    if (!part.empty() && part != "0" && part != "()") text += (text.empty() ? "" : "; ") + (name + (" " + part));
  };
  add("id", DescribeId(a.entryId));
  add("ids", Joined(a.entryIds, " ", DescribeId));
  add("new", a.newEntryId);
  add("fieldIds", Joined(a.fieldIds, " ", [](uint32_t id) { return to_string(id); }));
  add("values", Describe(a.values));
  add("lists", Joined(a.valueLists, " ", [](auto& values) { return "[" + Describe(values) + "]"; }));
  add("location", Describe(a.location));
  // Column 8 of width 30 with a comma as separator shows as 8/30','.
  add("columns", Joined(a.listFields, " ", [](auto& column) {
        return to_string(column.fieldId) + "/" + to_string(column.columnWidth) + "'" + column.separator + "'";
      }));
  add("sort",
      Joined(a.sortList, " ", [](auto& key) { return to_string(key.fieldId) + "/" + to_string(key.sortOrder); }));
  add("entries", Joined(a.entries, " ", [](auto& e) { return DescribeId(e.entryId) + Shown(e.shortDescription); }));
  // Both kinds of entry list share the label "entries", and here each entry's values must be set.
  add("entries", Joined(a.entriesWithFields, " ", [](auto& e) { return DescribeId(e.entryId) + Describe(*e.values); }));
  add("time", to_string(a.getTime));
  add("option", to_string(a.option));
  add("merge", to_string(a.mergeType));
  add("field", to_string(a.fieldId));
  add("chunk", to_string(a.chunkSize));
  add("max", to_string(a.maxRetrieve));
  add("matches", to_string(a.numMatches));
  return text;
}

// Entries read as type/number and any appended text, such as "2/295 name", joined by "; ". An
// empty list gives "".
std::string Describe(Status& status) {
  std::string text;
  for (const ZQStatusEntry& entry : std::span(status.List().entries, status.List().count)) {
    text += (text.empty() ? "" : "; ") + to_string(entry.messageType) + "/" + to_string(entry.messageNum);
    if (entry.appendedText != nullptr) text.append(" ").append(entry.appendedText);
  }
  return text;
}

// The parts go in unescaped, so they must already be well-formed XML.
std::string CallDocument(const CallUnderTest& call, std::string_view parts) {
  const std::string name = call.element;
  return "<" + name + " form='F' zqDocVersion='6.0'>" + std::string(parts) + "</" + name + ">";
}

// Tabs and newlines go first, even those within values. The start tag is matched by prefix, so
// "entry" also finds "<entryId"; the end tag is the last one of the exact name. "<a
// x='1'><b/></a>" gives "<b/>" for "a", and a document without that end tag gives "".
std::string Inside(std::string_view name, std::string document) {
  std::erase_if(document, [](char c) { return c == '\t' || c == '\n'; });
  const size_t start = document.find('>', document.find("<" + std::string(name))) + 1;
  const size_t end = document.rfind("</" + std::string(name) + ">");
  return end != std::string::npos ? document.substr(start, end - start) : "";
}

}  // namespace zqxml::test
