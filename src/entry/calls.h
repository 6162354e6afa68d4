// The nine calls that entry documents carry. Each is one element with a request part and a reply part.
#pragma once

#include <string_view>

namespace zqxml {

// Gives the writer and the reader of a call one shared constant, so that both use the same element
// names. CallWriter creates its three elements from the names; CallReader searches for the element
// and refuses a document without it in the words of missingText. The views point to string
// literals and so stay valid for the whole run. The flag concerns only the writer, which then adds
// a line break after the reply.
struct EntryCall {
  std::string_view element;
  std::string_view request;
  std::string_view reply;
  std::string_view missingText;  // Callers may match on the texts of all messages here, slips and all.
  bool endsWithEmptyLine = true;
};

// Constants that leave out the flag, like this one, keep its default of true.
inline constexpr EntryCall kCreateEntry = {"zqCreateEntry", "createEntryRequest", "createEntryReply",
                                           "Element zqCreateEntry is missing for this CreateEntry Request."};

inline constexpr EntryCall kSetEntry = {"zqSetEntry", "setEntryRequest", "setEntryReply",
                                        "Element zqSetEntry is missing for this SetEntry Request."};

// Names are compared whole, so this does not match zqGetEntryBlob or another longer name.
inline constexpr EntryCall kGetEntry = {"zqGetEntry", "getEntryRequest", "getEntryReply",
                                        "Element zqGetEntry is missing for this GetEntry Request."};

inline constexpr EntryCall kDeleteEntry = {"zqDeleteEntry", "deleteEntryRequest", "deleteEntryReply",
                                           "Element zqDeleteEntry is missing for this DeleteEntry Request."};

// Peers expect the reply under the name of the request.
inline constexpr EntryCall kMergeEntry = {"zqMergeEntry", "mergeEntryRequest", "mergeEntryRequest",
                                          "Element zqMergeEntry is missing for this MergeEntry Request."};

inline constexpr EntryCall kGetEntryBlob = {"zqGetEntryBlob", "getEntryBlobRequest", "getEntryBlobReply",
                                            "Element zqGetEntryBlob is missing for this GetEntryBlob Request."};

inline constexpr EntryCall kGetMultipleEntries = {
    "zqGetMultipleEntries", "getMultipleEntriesRequest", "getMultipleEntriesReply",
    "Element zqGetMultipleEntries is missing for this GetMultipleEntries Request."};

// With the flag off, the writer adds no line break after the reply.
inline constexpr EntryCall kGetListEntry = {
    .element = "zqGetListEntry",
    .request = "getListEntryRequest",
    .reply = "getListEntryReply",
    .missingText = "Element zqGetListEntry is missing for this GetListEntry Request.",
    .endsWithEmptyLine = false};

// Shares the text of kGetEntry, so a refusal names zqGetEntry and a caller cannot tell the two
// calls apart by it.
inline constexpr EntryCall kGetListEntryWithFields = {.element = "zqGetListEntryWithFields",
                                                      .request = "getListEntryWithFieldsRequest",
                                                      .reply = "getListEntryWithFieldsReply",
                                                      .missingText = kGetEntry.missingText,
                                                      .endsWithEmptyLine = false};

}  // namespace zqxml
