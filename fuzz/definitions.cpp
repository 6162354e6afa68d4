// Parses a definition document, takes every object out and writes it. What was written must parse.
#include "support/definitions.h"

#include "driver.h"
#include "support/documents.h"

void zqxml::fuzz::Exercise(const std::string& input) {
  using test::MemoryInput;
  MayFail([&] { test::ListObjects(MemoryInput(input)); });
  const test::ParsedDefinitions parsed(MemoryInput(input));

  // Migration is slow, so only some inputs get an old version, and only some are parsed again with a selection.
  constexpr uint32_t kOldestVersion = 7;
  const auto choice = static_cast<uint32_t>(input.size() % 32);
  const std::string written = parsed.Rewrite(std::min<uint32_t>(kOldestVersion + choice, ZQ_CURRENT_DOC_VERSION));
  MustAccept(written, [&] { test::ParsedDefinitions(MemoryInput(written), nullptr); });

  if (choice % 8 == 0 && parsed.items->count > 0) {
    const ZQStructItemList selection = {1, &parsed.items->items[input.size() % parsed.items->count]};
    test::ParsedDefinitions(MemoryInput(input), &selection).Rewrite();
  }
}
