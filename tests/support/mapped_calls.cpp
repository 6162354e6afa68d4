/*
 * Wraps the mapped-entry exports so that tests pass strings and get back a count or a string.
 * MapWith and RenderWith hold what the calls have in common: they own the results, run the export
 * through a checking helper and take what the test needs before the owners free the rest. The
 * public functions only choose the export and its mode.
 */
#include "support/mapped_calls.h"

#include "structs/items.h"
#include "structs/text_of.h"
#include "support/checked_calls.h"

namespace zqxml::test {
namespace {

// List is deduced from the signature of the export, so one body serves different record lists.
// Only the values of the top-level records are counted, not those of their children.
template <class List>
size_t MapWith(uint32_t (&map)(const char*, const char*, const char*, List*, ZQStatusList*), const char* mode,
               const std::string& mapping, const std::string& input) {
  Owned<List> records;
  Check([&](ZQStatusList* status) { return map(mapping.c_str(), input.c_str(), mode, &*records, status); });
  size_t valueCount = 0;
  for (const auto& record : Items(*records)) valueCount += record.values.count;
  return valueCount;
}

template <class Render>
std::string RenderWith(Render render, const std::string& mapping, const ReplyRecords& records) {
  Owned<ZQPropList> connection;
  for (const uint32_t tag : {ZQ_CONNECTION_USER_NAME, ZQ_CONNECTION_PASSWORD}) {
    ZQPropStruct& item = AppendItem(*connection) = {tag, {ZQ_DATA_TYPE_CHARACTER}};
    item.value.characterValue = DuplicateText("ann");
  }
  AppendItem(*connection).tag = ZQ_CONNECTION_PASSWORD_TYPE;
  const HeapPtr<char> reply = Delivered([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return render(mapping.c_str(), records, &*connection, 1, &out->text, status);
  });
  return std::string(TextOf(reply.get()));
}

}  // namespace

size_t MapForCreate(const std::string& mapping, const std::string& input) {
  return MapWith(GetComplexEntryCreateFromXML, "XMLCE", mapping, input);
}

size_t MapForService(const std::string& mapping, const std::string& input) {
  return MapWith(GetComplexEntryServiceFromXML, nullptr, mapping, input);
}

std::string RenderForGet(const std::string& mapping, const ReplyRecords& records) {
  return RenderWith(GetComplexEntryGetToXML, mapping, records);
}

std::string RenderForService(const std::string& mapping, const ReplyRecords& records) {
  return RenderWith(GetComplexEntryServiceToXML, mapping, records);
}

std::string ReadOutline(const std::string& mapping) {
  Owned<FormMappingRecord> outline;
  uint32_t isList = 0;
  Check([&](ZQStatusList* status) { return GetComplexEntryGetFromXML(mapping.c_str(), &*outline, &isList, status); });
  return outline->formName;
}

// Both elements must be present: if one is missing, the searches end at npos and erase throws
// std::out_of_range. The space in each pattern finds a start tag with attributes. The cut takes
// the closing '>' of that tag too, so the result suits comparing, not parsing.
std::string WithoutEncryptedPasswords(std::string reply) {
  for (const char* element : {":secret ", ":pin "}) {
    const size_t start = reply.find('>', reply.find(element));
    reply.erase(start, reply.find('<', start) - start);
  }
  return reply;
}

}  // namespace zqxml::test
