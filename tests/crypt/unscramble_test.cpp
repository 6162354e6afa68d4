#include "crypt/unscramble.h"

#include <string>

#include <gtest/gtest.h>

#include "support/documents.h"

namespace zqxml::test {
namespace {

std::string Scramble(const UnscrambleTables& tables, std::string value) {
  const uint32_t key = tables.keyNumber;
  value += AsText(tables.markerRows[key % 11]).substr(0, 30 - value.size());
  for (size_t position = 0; position < 30; ++position) {
    const uint32_t c = static_cast<uint8_t>(value[position]);
    const uint32_t base = c < 128 ? 32 : 160;
    if (c < base || c > base + 94) continue;
    const CryptBuffer& row = tables.substitutionRows[tables.rowNumbers[key % 13 + position]];
    value[position] = static_cast<char>(base + row[(c - base + key % 95) % 95]);
  }
  std::string scrambled;
  for (const uint32_t position : tables.permutationRows[key % 8]) scrambled += value[position];
  return scrambled;
}

TEST(Unscrambler, UndoesTheScramblerUnderEveryKey) {
  UnscrambleTables tables = GetKeySettings().unscrambler.value();
  const std::string kValues[] = {
      "", "open sesame", "~ in front", Repeat("x", 29), Repeat("y", 27) + "~!!", " ~\xA0\xFE and \t\x7F\x9F\xFF"};
  for (tables.keyNumber = 0; tables.keyNumber < 300; ++tables.keyNumber) {
    for (const std::string& value : kValues) {
      ASSERT_EQ(AsText(UnscrambleFieldValue(tables, Scramble(tables, value))), value) << tables.keyNumber;
    }
  }
}

TEST(KeySettings, AnUnsoundSettingIsMissingAndLeavesTheOthersAlone) {
  const struct {
    std::string_view from, to, missing;
  } kCases[] = {
      {"padByte 2e", "\tpadByte  2E # a full stop\r", ""},
      {"padByte 2e", "padByte 2", "pad"},
      {"padByte 2e", "padByte 2e\npadByte 2f", "pad"},
      {"keyBlock1 ", "keyBlock1 00", "key"},
      {"saltIV ", "saltIV zz", "salt"},
      {"40507", "-1", "tables"},
      {"permutationRow ", "permutationRow 1", "tables"},
      {"rowNumbers ", "rowNumbers 9", "tables"},
      {"substitutionRow ", "substitutionRow 00", "tables"},
      {"markerRow ", "# ", "tables"},
  };
  for (const auto& [from, to, missing] : kCases) {
    std::string text = ReadData("crypt/keys.txt");
    const KeySettings settings = ParseKeySettings(text.replace(text.find(from), from.size(), to));
    EXPECT_EQ(std::string(settings.padByte == '.' ? "" : "pad") + (settings.keyBlocks.password.empty() ? "key" : "") +
                  (settings.saltIV.empty() ? "salt" : "") + (settings.unscrambler ? "" : "tables"),
              missing)
        << to;
  }
}

}  // namespace
}  // namespace zqxml::test
