/*
 * Turns request records into reply records by walking the tree once, children before the list that
 * holds their parent.
 */
#include "support/reply_records.h"

#include "structs/items.h"
#include "support/checked_calls.h"

namespace zqxml::test {

ReplyRecords::ReplyRecords(const std::string& mapping, const std::string& input) {
  // The library trusts that there are enough lists, and there cannot be too many.
  for (size_t at = 0; (at = mapping.find("formMapping", at + 1)) != std::string::npos;) ++listsPerRecord_;
  Check([&](ZQStatusList* status) {
    return GetComplexEntrySetFromXML(mapping.c_str(), input.c_str(), nullptr, &*mapped_, status);
  });
  top_ = Convert(*mapped_);
}

ComplexEntryGetRecordList* ReplyRecords::Convert(const ComplexEntrySetRecordList& list) {
  // The recursion adds to records_ while this reference is in use; a deque keeps it valid, where a
  // vector would not.
  std::vector<ComplexEntryGetRecord>& records = records_.emplace_back();
  for (const ComplexEntrySetRecord& record : Items(list)) {
    records.push_back({.values = record.values, .childLists = Convert(record.children)});
  }
  // Taken after the loop, since push_back may move the records.
  return &(lists_.emplace_back(listsPerRecord_).front() = {list.count, records.data()});
}

}  // namespace zqxml::test
