#pragma once

#include <cstdint>
#include <vector>

#include "reader/handler.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

// Reads from a mapping which forms and fields a get reply will draw on. Only attributes count, and elements that it
// does not know are passed over.
class ZQXMLComplexEntryGetInHandler final : public ZQXMLBaseHandler {
 public:
  // The result must be empty. getListValues may be null.
  ZQXMLComplexEntryGetInHandler(ZQXMLHandlerContext& context, FormMappingRecord& result, uint32_t* getListValues)
      : ZQXMLBaseHandler(context), result_(result), getListValues_(getListValues) {}

  Role StartElement(Token token) override;

 private:
  FormMappingRecord& Current() const { return openRecords_.empty() ? result_ : *openRecords_.back(); }

  Role OpenFormMapping();
  void ReadName(char (&target)[ZQ_NAME_SIZE]) const;
  void ReadForm(FormMappingRecord& record) const;
  void ReadFieldMapping(FormMappingRecord& record) const;
  void ReadGetListValues() const;

  FormMappingRecord& result_;
  uint32_t* getListValues_;

  // One for each open formMapping. They cannot move, since only the innermost one gains children.
  std::vector<FormMappingRecord*> openRecords_;
};

}  // namespace zqxml
