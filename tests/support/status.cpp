/*
 * Turns status entries into text for tests; an entry with number 52, text "Full" and appended text
 * "C" reads "52 Full [C]" on a line of its own.
 */
#include "support/status.h"

#include <span>

#include "structs/text_of.h"

namespace zqxml::test {

std::string Status::AppendedText() const {
  return list_.count > 0 ? std::string(TextOf(list_.entries[0].appendedText)) : "";
}

std::string Status::Describe() const {
  std::string text;
  for (const ZQStatusEntry& entry : std::span(list_.entries, list_.count)) {
    text.append(std::to_string(entry.messageNum)).append(" ").append(TextOf(entry.messageText));
    text.append(" [").append(TextOf(entry.appendedText)).append("]\n");
  }
  return text;
}

}  // namespace zqxml::test
