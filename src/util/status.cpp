#include "util/status.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "zqutl/bounded_copy.h"
#include "zqutl/catalog.h"

namespace zqxml {
namespace {

constexpr size_t kMaxTextLength = 255;
using MessageText = char[kMaxTextLength + 1];

void LookupCatalogMessage(uint32_t number, MessageText& text) {
  constexpr int kSet = 1;
  constexpr uint32_t kMissingMessage = 1;
  constexpr size_t kMaxLengthBeforeNumber = 242;

  const Catalog catalog("zqsystem.cat");
  if (catalog.IsOpen()) {
    CopyBounded(text, catalog.GetCatalogMessage(kSet, number, ""));
    if (text[0] != '\0') return;
    CopyBounded(text, catalog.GetCatalogMessage(kSet, kMissingMessage, "Message not in catalog; Message number = "));
  } else {
    CopyBounded(text, "Cannot open catalog; Message number = ");
  }
  if (const size_t length = std::strlen(text); length <= kMaxLengthBeforeNumber) {
    std::snprintf(text + length, sizeof text - length, "%u", number);
  }
}

void GetMessageText(uint32_t number, MessageText& text) {
  constexpr uint32_t kLastCatalogNumber = 9999;
  constexpr uint32_t kNumberWithoutText = 8914;  // The server's entries of this number speak by their appended text.

  text[0] = '\0';
  if (number >= 1 && number <= kLastCatalogNumber && number != kNumberWithoutText) LookupCatalogMessage(number, text);
}

char* TryDuplicate(std::string_view text) {
  const size_t length = std::min(text.size(), kMaxTextLength);
  auto* const copy = static_cast<char*>(std::malloc(length + 1));
  if (copy != nullptr) CopyBounded(copy, text, length);
  return copy;
}

// Makes room before the entries that are not more severe. Null when memory fails.
ZQStatusEntry* InsertEntry(ZQStatusList& list, uint32_t messageType) {
  if (list.count == 0) list.entries = nullptr;  // An emptied list may still hold a stale pointer.
  auto* const entries =
      static_cast<ZQStatusEntry*>(std::realloc(list.entries, (size_t{list.count} + 1) * sizeof(ZQStatusEntry)));
  if (entries == nullptr) return nullptr;
  list.entries = entries;
  ZQStatusEntry* const end = entries + list.count++;
  ZQStatusEntry* const place =
      std::find_if(entries, end, [&](const ZQStatusEntry& entry) { return entry.messageType <= messageType; });
  std::move_backward(place, end, end + 1);
  return place;
}

}  // namespace

uint32_t AppendStatus(ZQStatusList* list, uint32_t messageType, Message message,
                      std::string_view appendedText) noexcept {
  if (list == nullptr) return ZQ_STATUS_ERROR;
  ZQStatusEntry* const entry = InsertEntry(*list, messageType);
  if (entry == nullptr) return ZQ_STATUS_FATAL;
  *entry = {.messageType = messageType, .messageNum = static_cast<uint32_t>(message)};

  MessageText text;
  GetMessageText(entry->messageNum, text);
  entry->messageText = TryDuplicate(text);
  if (entry->messageText == nullptr) return ZQ_STATUS_FATAL;
  if (!appendedText.empty()) {
    entry->appendedText = TryDuplicate(appendedText);
    if (entry->appendedText == nullptr) return ZQ_STATUS_FATAL;
  }
  return list->entries[0].messageType;
}

}  // namespace zqxml

void FreeZQStatusList(ZQStatusList* list, uint8_t freeSelf) {
  if (list == nullptr) return;
  // An emptied list may still point at an array that is not its own, and a caller's may hold a count and no entries.
  if (list->count != 0 && list->entries != nullptr) {
    for (const ZQStatusEntry& entry : std::span(list->entries, list->count)) {
      std::free(entry.messageText);
      std::free(entry.appendedText);
    }
    std::free(list->entries);
  }
  *list = {};
  if (freeSelf != 0) std::free(list);
}
