/*
 * Builds the benchmark documents in memory with the library's own writing functions, and then
 * reads and writes them. DefinitionWork multiplies a few sample objects into one long document and
 * keeps both its text and its parsed form, so that Parse and List start from the text while GetAll
 * and Write start from what is already parsed. EntryWork fills its entries once, renders them in
 * two forms, and lets Pull and Map read those back and compare the number of entries. The
 * constructors do all the preparation, so the const methods can be repeated on unchanged data.
 */
#include "workloads.h"

#include <algorithm>
#include <cstdio>

#include "mapped/records.h"
#include "structs/items.h"
#include "support/documents.h"

namespace zqxml::bench {
namespace {

using test::Check;
using test::Delivered;
using test::MemoryInput;

// The field ids and data types agree with what FillEntry sets: 700 is an int here and an integer
// value there. Fields 702 and 703 lie one element deeper, although the entry itself is flat.
constexpr const char* kMapping = R"(<zqDocMapping>
  <element name="tickets" dataType="ROOT" targetNamespace="urn:example:tickets">
    <formMapping>
      <form formName="Ticket" primaryKeyId="1" foreignKeyId=""/>
      <element name="ticket" complexType="Ticket" maxOccurs="unbounded">
        <attribute name="id" dataType="string" form="unqualified"><fieldMapping zqFieldId="1"/></attribute>
        <element name="submitter" dataType="string"><fieldMapping zqFieldId="2"/></element>
        <element name="opened" dataType="dateTime"><fieldMapping zqFieldId="3"/></element>
        <element name="summary" dataType="string"><fieldMapping zqFieldId="8"/></element>
        <element name="priority" dataType="int"><fieldMapping zqFieldId="700"/></element>
        <element name="due" dataType="date"><fieldMapping zqFieldId="701"/></element>
        <element name="effort" complexType="Effort">
          <element name="hours" dataType="double"><fieldMapping zqFieldId="702"/></element>
          <element name="cost" dataType="decimal"><fieldMapping zqFieldId="703"/></element>
        </element>
      </element>
    </formMapping>
  </element>
</zqDocMapping>)";

std::string Header() {
  return Delivered([](auto* out, ZQStatusList* status) { return SetDocHeaderToXML(out, 1, status); }).get();
}

std::string Footer() {
  return Delivered([](auto* out, ZQStatusList* status) { return SetDocFooterToXML(out, 1, status); }).get();
}

// A count of 2 gives 2 forms, 10 filters and 20 active links, grouped by kind.
std::string MakeApplication(uint32_t formCount) {
  const struct {
    ZQParsedObjectType type;
    uint32_t perForm;
    uint32_t fieldsOrActions;
  } mix[] = {{ZQ_OBJECT_FORM, 1, 60}, {ZQ_OBJECT_FILTER, 5, 4}, {ZQ_OBJECT_ACTIVE_LINK, 10, 4}};

  const test::ParsedDefinitions sample({.docType = ZQ_DOC_FILE, .fileName = ZQXML_SAMPLE});
  std::string text = Header();
  for (const auto& kind : mix) {
    // The sample must hold at least one object of each kind, since the result of the search is
    // dereferenced at once.
    const ZQStructItem& item = *std::ranges::find(Items(*sample.items), kind.type, &ZQStructItem::objectType);
    Object object(sample.stream, item);
    object.GrowTo(kind.fieldsOrActions);
    for (uint32_t i = 0; i < formCount * kind.perForm; ++i) {
      // The inner parentheses build a string first; item.name + ' ' would be pointer arithmetic.
      text += object.Write((item.name + (' ' + std::to_string(i))).c_str()).get();
    }
  }
  return text + Footer();
}

void FillEntry(int32_t number, ZQEntryListFieldValueStruct& entry) {
  char(&id)[ZQ_ENTRY_ID_SIZE] = AppendItem(entry.entryId);
  // The id is a reference to the array, so sizeof gives its full size. Number 7 becomes
  // 000000000000007.
  std::snprintf(id, sizeof id, "%015d", number);
  entry.values = NewZeroed<ZQFieldValueList>();
  // Sets the id and the type; the caller fills in the member that fits that type before it adds
  // another field.
  const auto add = [&](uint32_t fieldId, ZQDataType type) -> ZQValueStruct& {
    return (AppendItem(*entry.values) = {fieldId, {type}}).value;
  };
  add(1, ZQ_DATA_TYPE_CHARACTER).characterValue = DuplicateText(id);
  add(2, ZQ_DATA_TYPE_CHARACTER).characterValue = DuplicateText("mira");
  add(3, ZQ_DATA_TYPE_TIME).timeValue = 1700000000 + 60 * number;
  add(8, ZQ_DATA_TYPE_CHARACTER).characterValue = DuplicateText("The printer on floor 2 jams & smells of smoke");
  add(700, ZQ_DATA_TYPE_INTEGER).integerValue = number % 4;
  add(701, ZQ_DATA_TYPE_DATE).dateValue = 2460000 + number % 365;
  // Quarters from 0 to 15.75, which binary floating point holds exactly: number 7 gives 1.75.
  add(702, ZQ_DATA_TYPE_REAL).realValue = number % 64 / 4.0;
  add(703, ZQ_DATA_TYPE_DECIMAL).decimalValue = DuplicateText("129.90");
}

}  // namespace

// The text must be complete before it is parsed, which the order of the members in the class
// ensures.
DefinitionWork::DefinitionWork(uint32_t formCount) : text_(MakeApplication(formCount)), parsed_(MemoryInput(text_)) {
  for (const ZQStructItem& item : Items(*parsed_.items)) objects_.emplace_back(parsed_.stream, item);
}

// The temporary dies at the end of the statement, so the work includes releasing the parsed
// document.
void DefinitionWork::Parse() const { test::ParsedDefinitions(MemoryInput(text_), nullptr); }

void DefinitionWork::List() const { test::ListObjects(MemoryInput(text_)); }

void DefinitionWork::GetAll() const {
  for (const ZQStructItem& item : Items(*parsed_.items)) Object(parsed_.stream, item);
}

void DefinitionWork::Write() const {
  // The objects were made in the order of the parsed items, so one index finds both an object and
  // its name.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i].Write(parsed_.items->items[i].name);
}

std::string MakeImages(size_t byteCount) {
  std::vector<uint8_t> pixels(size_t{16} * 1024);
  // The cast keeps the low byte, so index 2 gives 262 - 256 = 6. As 131 is odd, every byte value
  // occurs once in each run of 256.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 131);
  const ZQAttachBuffer content = {static_cast<uint32_t>(pixels.size()), pixels.data()};
  const uint32_t modified = 1700000000;
  std::string text = Header();
  // The size is checked before each image, so the text can pass byteCount by up to one image and
  // the footer.
  for (uint32_t i = 0; text.size() < byteCount; ++i) {
    const std::string name = "Logo " + std::to_string(i);
    text += Delivered([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
              return SetImageToXML(out, 0, name.c_str(), "PNG", "A logo", "mira", "mira", nullptr, nullptr, nullptr,
                                   "0123456789abcdef", &modified, &content, status);
            }).get();
  }
  return text + Footer();
}

const char* EntryMapping() { return kMapping; }

EntryWork::EntryWork(uint32_t entryCount) {
  while (entries_->count < entryCount) {
    ZQEntryListFieldValueStruct& entry = AppendItem(*entries_);
    // The count already includes the new entry, so numbers start at 1.
    FillEntry(static_cast<int32_t>(entries_->count), entry);
    // Must follow FillEntry: the record copies the list structure, and would not see fields
    // appended later.
    records_.push_back({.values = *entry.values});
  }
  listReply_ = Push();
  mappedDocument_ = Render();
}

HeapPtr<char> EntryWork::Push() const {
  return Delivered([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return PushGetListEntryWithFieldsToXML(out, 1, "Ticket", nullptr, nullptr, nullptr, 0, 0, &*entries_,
                                           entries_->count, nullptr, nullptr, status);
  });
}

void EntryWork::Pull() const {
  const ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = ListReply()};
  char formName[ZQ_NAME_SIZE];
  uint32_t matches = 0;
  Owned<ZQEntryListFieldValueList> entries;
  Check([&](ZQStatusList* status) {
    return PullGetListEntryWithFieldsFromXML(&in, formName, nullptr, nullptr, nullptr, nullptr, nullptr, &*entries,
                                             &matches, nullptr, status);
  });
  if (entries->count != entries_->count) throw std::runtime_error("Pull lost entries");
}

HeapPtr<char> EntryWork::Render() const {
  // The list structure wants a pointer to mutable records, but they are const in this method.
  const ComplexEntryGetRecordList list = {entries_->count, const_cast<ComplexEntryGetRecord*>(records_.data())};
  return Delivered([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    // This export fills a plain text pointer, so it is given the one inside the output document
    // that Delivered hands over.
    return GetComplexEntryGetToXML(kMapping, &list, nullptr, 1, &out->text, status);
  });
}

void EntryWork::Map() const {
  Owned<ComplexEntryCreateRecordList> records;
  Check([&](ZQStatusList* status) {
    return GetComplexEntryCreateFromXML(kMapping, MappedDocument(), nullptr, &*records, status);
  });
  if (records->count != entries_->count) throw std::runtime_error("Mapping lost entries");
}

}  // namespace zqxml::bench
