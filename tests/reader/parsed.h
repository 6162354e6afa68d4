#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reader/records.h"
#include "structs/items.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/status.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {

// A parser handle, and the outcome of the last document that it parsed.
class Parsed : public ParsedDefinitions {
 public:
  Parsed() = default;
  explicit Parsed(const std::string& text);  // Which must parse.

  // These return the number of the failure, or 0.
  uint32_t Parse(const ZQXMLInputDoc& input, const ZQStructItemList* selection = nullptr);
  uint32_t Parse(const std::string& text, const ZQStructItemList* selection = nullptr);
  uint32_t List(const std::string& text);

  // "application/name" for each parsed or listed object.
  std::vector<std::string> ParsedNames() const;
  std::vector<std::string> ListedNames() const;

  // Each calls its getter with all outputs, and expects it to succeed. The records serve only to hold the outputs.
  Owned<FormRecord> Form(const char* name = "");
  Owned<ZQFieldStruct> Field(const char* name = "");
  Owned<VUIRecord> Vui(const char* name = "");
  Owned<FormDataRecord> FormData(const char* name = "");
  Owned<FilterRecord> Filter(const char* name = "");
  Owned<ActiveLinkRecord> ActiveLink(const char* name = "");
  Owned<EscalationRecord> Escalation(const char* name = "");
  Owned<ContainerRecord> Container(const char* name = "");
  Owned<MenuRecord> Menu(const char* name = "");
  Owned<DSOMappingRecord> Mapping(const char* name = "");
  Owned<DSOPoolRecord> Pool(const char* name = "");

  Parser handle;
  Owned<ZQObjectNameList> listed;
  Status status;
  uint32_t docVersion = UINT32_MAX;  // From the last getter.

 private:
  uint32_t Outcome(uint32_t result);
  void ExpectSuccess(uint32_t result);
};

std::string AllObjects();

}  // namespace zqxml::test
