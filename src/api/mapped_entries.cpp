/*
 * Converts between mapped XML texts and the caller's records, in both directions. The conversions
 * are made by objects that live for one call, apart from the two plain parses, which go through
 * ParseText. An output is emptied inside the guarded work, just before it is filled.
 */
#include "zqxml/mapped_entries.h"

#include "api/catch_ladder.h"
#include "api/document_parser.h"
#include "mapped/complex_entry.h"
#include "mapped/get_in_handler.h"
#include "mapped/options_handler.h"
#include "structs/text_of.h"
#include "util/exception.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"

using namespace zqxml;

namespace {

// What the output held is not released: callers may pass it uninitialised.
template <class Output>
Output& Emptied(Output* out) {
  // This must be called inside guarded work, which turns the exception into a status entry.
  if (out == nullptr) throw ZQXMLException(Message::BadDocumentKind);
  SetToZero(*out);
  return *out;
}

template <class TopHandler, class... Outputs>
void ParseText(const char* text, ZQStatusList* status, Outputs&&... outputs) {
  const auto reader = MakeSaxReader(Namespaces::Off);
  // The memory source is a temporary that lives until Parse has returned. The outputs are passed
  // on as lvalues, so the handler is constructed with the caller's own structure and not with a
  // copy.
  ZQXMLDocumentParser::Parse<TopHandler>(*reader, *MakeMemorySource(TextOf(text)), status, outputs...);
}

}  // namespace

uint32_t GetComplexEntryCreateFromXML(const char* mappingText, const char* inputText, const char* mode,
                                      ComplexEntryCreateRecordList* out, ZQStatusList* status) {
  return GuardedAfresh(status, [&] {
    // Emptied runs before CreateFromXML begins, so a failure in there cannot leave old content in
    // the output.
    ZQXMLComplexEntryCreateSet(TextOf(mode)).CreateFromXML(TextOf(mappingText), TextOf(inputText), Emptied(out));
  });
}

uint32_t GetComplexEntrySetFromXML(const char* mappingText, const char* inputText, const char* mode,
                                   ComplexEntrySetRecordList* out, ZQStatusList* status) {
  return GuardedAfresh(status, [&] {
    ZQXMLComplexEntryCreateSet(TextOf(mode)).SetFromXML(TextOf(mappingText), TextOf(inputText), Emptied(out));
  });
}

// The result has the same record type as in GetComplexEntrySetFromXML, though another class
// produces it.
uint32_t GetComplexEntryServiceFromXML(const char* mappingText, const char* inputText, const char* mode,
                                       ComplexEntrySetRecordList* out, ZQStatusList* status) {
  return GuardedAfresh(status, [&] {
    ZQXMLComplexEntryService(TextOf(mode)).ServiceFromXML(TextOf(mappingText), TextOf(inputText), Emptied(out));
  });
}

uint32_t GetComplexEntryGetToXML(const char* mappingText, const ComplexEntryGetRecordList* topLists,
                                 ZQPropList* connectionParameters, uint8_t withXmlDeclaration, char** outText,
                                 ZQStatusList* status) {
  return GuardedAfresh(status, [&] {
    // This is a reference to the caller's pointer, so the assignment below reaches the caller. If
    // the conversion throws, that pointer stays null.
    char*& text = Emptied(outText);
    // Any nonzero flag asks for the declaration, so 2 counts here, unlike wholeDocument in
    // DeliverElement.
    text =
        ZQXMLComplexEntryGet().GetToXML(TextOf(mappingText), topLists, connectionParameters, withXmlDeclaration != 0);
  });
}

uint32_t GetComplexEntryServiceToXML(const char* mappingText, const ComplexEntryGetRecordList* topLists,
                                     const ZQPropList* connectionParameters, uint8_t withXmlDeclaration, char** outText,
                                     ZQStatusList* status) {
  // A null list is turned away as in GuardedAfresh, but the list is not emptied: entries already
  // in it stay, and the caller must pass it initialised.
  if (status == nullptr) return ZQ_STATUS_NO_LIST;
  return Guarded(status, [&] {
    char*& text = Emptied(outText);
    text = ZQXMLComplexEntryService().ServiceToXML(TextOf(mappingText), topLists, connectionParameters,
                                                   withXmlDeclaration != 0);
  });
}

uint32_t GetComplexEntryGetFromXML(const char* mappingText, FormMappingRecord* out, uint32_t* getListValues,
                                   ZQStatusList* status) {
  // getListValues is handed to the handler as it came, neither checked for null nor set to zero
  // here.
  return GuardedAfresh(
      status, [&] { ParseText<ZQXMLComplexEntryGetInHandler>(mappingText, status, Emptied(out), getListValues); });
}

uint32_t GetOptionsDocFromXML(const char* optionsText, ComplexEntryOptions* out, ZQStatusList* status) {
  return GuardedAfresh(status, [&] { ParseText<ZQXMLComplexEntryOptionsHandler>(optionsText, status, Emptied(out)); });
}
