#pragma once

#include <deque>
#include <string>
#include <vector>

#include "mapped/records.h"
#include "structs/owned.h"

namespace zqxml::test {

// The records of a request, in the form that the render functions take. At each level they all go to the first
// formMapping, and the others get empty lists. Throws CallFailed.
class ReplyRecords {
 public:
  ReplyRecords(const std::string& mapping, const std::string& input);

  operator const ComplexEntryGetRecordList*() const { return top_; }

 private:
  ComplexEntryGetRecordList* Convert(const ComplexEntrySetRecordList& list);

  size_t listsPerRecord_ = 1;
  Owned<ComplexEntrySetRecordList> mapped_;
  std::deque<std::vector<ComplexEntryGetRecord>> records_;
  std::deque<std::vector<ComplexEntryGetRecordList>> lists_;
  ComplexEntryGetRecordList* top_ = nullptr;
};

}  // namespace zqxml::test
