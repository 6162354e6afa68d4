// The three kinds of object that make up most of an application, as a server holds them.
#pragma once

#include <cstdint>

#include "structs/owned.h"
#include "zqxml/zqxml.h"

namespace zqxml::bench {

// Has the parts that the sample application uses.
class Object {
 public:
  // Takes the item's object out of the stream.
  Object(const ZQXMLParsedStream& stream, const ZQStructItem& item);

  // Gives a form that many fields, or a filter or active link that many if-actions, by repeating those it has.
  void GrowTo(uint32_t count);

  HeapPtr<char> Write(const char* name) const;

 private:
  ZQParsedObjectType type_;
  char owner_[ZQ_NAME_SIZE];
  char lastModifiedBy_[ZQ_NAME_SIZE];
  uint32_t modifiedDate_;
  uint32_t docVersion_;
  Owned<char*> helpText_;
  Owned<char*> changeHistory_;

  Owned<ZQCompoundFormInfo> compoundForm_;
  Owned<ZQPermissionList> permissions_;
  Owned<ZQEntryListFieldList> resultList_;
  Owned<ZQSortList> sortList_;
  Owned<ZQIndexList> indexes_;
  Owned<ZQFieldList> fields_;
  Owned<ZQViewList> views_;

  uint32_t executionOrder_;
  uint32_t executeOn_;
  uint32_t enabled_;
  Owned<ZQWorkflowConnectStruct> forms_;
  Owned<ZQInternalIDList> groups_;
  Owned<ZQQualifierStruct> runIf_;
  Owned<ZQFilterActionList> filterActions_;
  Owned<ZQActLinkActionList> linkActions_;
};

}  // namespace zqxml::bench
