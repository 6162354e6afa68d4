/*
 * Puts the Pull and Push functions of the entry calls behind one pair of function pointers, so
 * that a test can loop over them. Each table entry names its element and sample file and picks
 * from the shared CallArguments the members that its call uses. RoundTrip drives an entry: Pull
 * fills the arguments from a document, Push writes them out again with a made-up reply, and the
 * destructor of the arguments frees what Pull stored.
 */
#include "support/entry_calls.h"

#include <algorithm>
#include <vector>

namespace zqxml::test {
namespace {

// Made before any test fails an allocation, and enough for the longest list that a test pushes.
std::vector<uint8_t> allExist(1 << 20, 1);

}  // namespace

// Runs whichever call filled the arguments, and also after a Pull that failed. The members start
// out zeroed, so those that a call left alone are empty here. The lists themselves are part of
// this object, so only what they point to may be freed. A new member that Pull fills with
// allocated data needs its own line.
CallArguments::~CallArguments() {
  FreeZQEntryIdList(&entryId, 0);
  FreeZQEntryIdListList(&entryIds, 0);
  FreeZQFlatList(&fieldIds, 0);
  FreeZQFieldValueList(&values, 0);
  FreeZQFieldValueListList(&valueLists, 0);
  FreeZQAttachLocation(&location, 0);
  FreeZQQualifierStruct(&qualifier, 0);
  FreeZQFlatList(&listFields, 0);
  FreeZQFlatList(&sortList, 0);
  FreeZQEntryListList(&entries, 0);
  FreeZQEntryListFieldValueList(&entriesWithFields, 0);
}

// The header declares these objects extern, which gives them external linkage although they are
// const. In the lambdas, auto& a becomes CallArguments& for pull and const CallArguments& for
// push, so a push that tried to change the arguments would not compile. Pull takes the addresses
// of numbers to fill them; push passes their values.
const CallUnderTest kCreate = {
    "zqCreateEntry", "entry/create.xml",
    [](auto* in, auto& a, auto* status) {
      return PullCreateEntryFromXML(in, a.formName, &a.values, a.newEntryId, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushCreateEntryToXML(out, 0, a.formName, &a.values, a.newEntryId, nullptr, reply, status);
    }};

const CallUnderTest kSet = {
    "zqSetEntry", "entry/set.xml",
    [](auto* in, auto& a, auto* status) {
      return PullSetEntryFromXML(in, a.formName, &a.entryId, &a.values, &a.getTime, &a.option, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushSetEntryToXML(out, 0, a.formName, &a.entryId, &a.values, a.getTime, a.option, nullptr, reply, status);
    }};

const CallUnderTest kGet = {
    "zqGetEntry", "entry/get.xml",
    [](auto* in, auto& a, auto* status) {
      return PullGetEntryFromXML(in, a.formName, &a.entryId, &a.fieldIds, &a.values, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushGetEntryToXML(out, 0, a.formName, &a.entryId, &a.fieldIds, &a.values, nullptr, reply, status);
    }};

const CallUnderTest kDelete = {
    "zqDeleteEntry", "entry/delete.xml",
    [](auto* in, auto& a, auto* status) {
      return PullDeleteEntryFromXML(in, a.formName, &a.entryId, &a.option, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushDeleteEntryToXML(out, 0, a.formName, &a.entryId, a.option, nullptr, reply, status);
    }};

// The type of merge sits between the values and the entry ID in both directions, but as a pointer
// for Pull and as a number for Push.
const CallUnderTest kMerge = {
    "zqMergeEntry", "entry/merge.xml",
    [](auto* in, auto& a, auto* status) {
      return PullMergeEntryFromXML(in, a.formName, &a.values, &a.mergeType, a.newEntryId, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushMergeEntryToXML(out, 0, a.formName, &a.values, a.mergeType, a.newEntryId, nullptr, reply, status);
    }};

const CallUnderTest kGetBlob = {
    "zqGetEntryBlob", "entry/get_blob.xml",
    [](auto* in, auto& a, auto* status) {
      return PullGetEntryBlobFromXML(in, a.formName, &a.entryId, &a.fieldId, &a.location, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushGetEntryBlobToXML(out, 0, a.formName, &a.entryId, a.fieldId, &a.location, nullptr, reply, status);
    }};

const CallUnderTest kGetList = {
    "zqGetListEntry", "entry/get_list.xml",
    [](auto* in, auto& a, auto* status) {
      return PullGetListEntryFromXML(in, a.formName, &a.qualifier, &a.listFields, &a.sortList, &a.chunkSize,
                                     &a.maxRetrieve, &a.entries, &a.numMatches, &a.docVersion, status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushGetListEntryToXML(out, 0, a.formName, &a.qualifier, &a.listFields, &a.sortList, a.chunkSize,
                                   a.maxRetrieve, &a.entries, a.numMatches, nullptr, reply, status);
    }};

// Shares the qualifier, sort list and limits with kGetList, but its results go to
// entriesWithFields instead of entries, and the destructor frees the two separately.
const CallUnderTest kGetListWithFields = {
    "zqGetListEntryWithFields", "entry/get_list_with_fields.xml",
    [](auto* in, auto& a, auto* status) {
      return PullGetListEntryWithFieldsFromXML(in, a.formName, &a.qualifier, &a.listFields, &a.sortList, &a.chunkSize,
                                               &a.maxRetrieve, &a.entriesWithFields, &a.numMatches, &a.docVersion,
                                               status);
    },
    [](auto* out, auto& a, auto* reply, auto* status) {
      return PushGetListEntryWithFieldsToXML(out, 0, a.formName, &a.qualifier, &a.listFields, &a.sortList, a.chunkSize,
                                             a.maxRetrieve, &a.entriesWithFields, a.numMatches, nullptr, reply, status);
    }};

const CallUnderTest kGetMultiple = {"zqGetMultipleEntries", "entry/get_multiple.xml",
                                    [](auto* in, auto& a, auto* status) {
                                      return PullGetMultipleEntriesFromXML(in, a.formName, &a.entryIds, &a.fieldIds,
                                                                           &a.valueLists, &a.docVersion, status);
                                    },
                                    [](auto* out, auto& a, auto* reply, auto* status) {
                                      // Push wants a flag for each entry, which Pull does not
                                      // give. The list borrows the first flags of allExist, all 1,
                                      // so it needs no allocation that a test could make fail, and
                                      // it must not be freed. Three value lists give a count of 3;
                                      // the minimum keeps the count within the 1048576 flags there
                                      // are.
                                      const ZQBooleanList exist = {
                                          std::min(a.valueLists.count, static_cast<uint32_t>(allExist.size())),
                                          allExist.data()};
                                      return PushGetMultipleEntriesToXML(out, 0, a.formName, &a.entryIds, &a.fieldIds,
                                                                         &exist, &a.valueLists, nullptr, reply, status);
                                    }};

std::span<const CallUnderTest* const> AllEntryCalls() {
  // Static, because the returned span only points at the array. A new call must be added here too,
  // or the tests that run over all calls pass it by.
  static constexpr const CallUnderTest* kCalls[] = {
      &kCreate, &kSet, &kGet, &kDelete, &kMerge, &kGetBlob, &kGetList, &kGetListWithFields, &kGetMultiple};
  return kCalls;
}

uint32_t RoundTrip(const CallUnderTest& call, const char* document, ZQXMLOutputDoc* out, ZQStatusList* status) {
  const ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = document};
  CallArguments arguments;
  // On this early return the status list keeps Pull's entries for the caller, and the destructor
  // still frees what Pull had stored by then.
  if (const uint32_t result = call.pull(&in, arguments, status); result != ZQ_STATUS_OK) return result;
  // Drops what a successful Pull may have reported, so that the entries found afterwards come from
  // Push.
  FreeZQStatusList(status, 0);

  // The text, the entry and the list of the reply all live on this stack frame and are only lent
  // to Push, so they must not be given to FreeZQStatusList.
  char text[] = "Disk is 90% full";
  ZQStatusEntry warning = {.messageType = ZQ_STATUS_WARNING, .messageNum = 52, .messageText = text};
  const ZQStatusList reply = {1, &warning};
  return call.push(out, arguments, &reply, status);
}

}  // namespace zqxml::test
