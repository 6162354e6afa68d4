/*
 * Turns the key file into settings once and keeps them for later callers. LoadKeySettings reads
 * the file into a buffer that is wiped afterwards, KeyFile sorts its lines by name, and
 * ParseKeySettings asks it for one setting after another. KeyFile holds only views, so the text
 * must outlive it, whereas the parsed settings own their bytes. A malformed value leaves just its
 * own setting empty, but the unscramble tables stand or fall together.
 */
#include "crypt/key_settings.h"

#include <fcntl.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <numeric>

#include "util/file.h"
#include "util/unload.h"

namespace zqxml {
namespace {

constexpr size_t kMaxFileSize = size_t{1} << 20;
constexpr size_t kKeyBlockSize = 24;
constexpr size_t kSaltIVSize = 8;
constexpr size_t kPermutationRowCount = 8;
constexpr size_t kMarkerRowCount = 11;

// Cuts the text up to the next separator off the front.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view piece = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

// Empty at the end of the text.
std::string_view TakeWord(std::string_view& text) {
  // Two separators in a row give an empty piece, which is skipped, so an empty result can only
  // mean the end.
  std::string_view word;
  while (word.empty() && !text.empty()) word = TakeUntil(text, " \t\r");
  return word;
}

template <typename Number>
bool AppendNumber(std::string_view digits, int base, auto& numbers) {
  Number number = 0;
  const char* end = digits.data() + digits.size();
  const std::from_chars_result result = std::from_chars(digits.data(), end, number, base);
  numbers.push_back(number);
  // Leftover characters fail too, such as the x of "0x". The number has been appended even then,
  // so callers must drop the list on false.
  return result.ec == std::errc() && result.ptr == end;
}

// Both give nothing for a malformed value, which then fails the size check of its setting.
CryptBuffer ParseHex(std::string_view text) {
  CryptBuffer bytes;
  for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
    // Bytes may stand together or apart: "0A1B" and "0A 1B" both give 10 and 27, while "0A1" is
    // malformed.
    for (; !word.empty(); word.remove_prefix(2)) {
      if (word.size() < 2 || !AppendNumber<uint8_t>(word.substr(0, 2), 16, bytes)) return {};
    }
  }
  return bytes;
}

std::vector<uint32_t> ParseDecimals(std::string_view text) {
  std::vector<uint32_t> numbers;
  for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
    if (!AppendNumber<uint32_t>(word, 10, numbers)) return {};
  }
  return numbers;
}

// Each line holds a name and its value; a table repeats its name for every row.
class KeyFile {
 public:
  explicit KeyFile(std::string_view text) {
    while (!text.empty()) {
      std::string_view line = TakeUntil(text, "\n");
      line = TakeUntil(line, "#");
      const std::string_view name = TakeWord(line);
      // The rows of a table stay in file order, which gives them their numbers. A blank line lands
      // under the empty name.
      values_[name].push_back(line);
    }
  }

  template <typename Row>
  std::vector<Row> Rows(std::string_view name, Row (*parse)(std::string_view)) const {
    std::vector<Row> rows;
    if (const auto found = values_.find(name); found != values_.end()) {
      // A malformed row stays in as an empty one, so that the later rows keep their numbers and
      // IsSound turns the table down.
      for (std::string_view value : found->second) rows.push_back(parse(value));
    }
    return rows;
  }

  // Empty unless the name stands once, with a value of that size.
  template <typename Row>
  Row Single(std::string_view name, Row (*parse)(std::string_view), size_t size) const {
    std::vector<Row> rows = Rows(name, parse);
    return rows.size() == 1 && rows[0].size() == size ? std::move(rows[0]) : Row();
  }

 private:
  std::map<std::string_view, std::vector<std::string_view>> values_;
};

bool IsPermutation(const std::vector<uint32_t>& row) {
  uint32_t positions[kScrambledLength];
  std::iota(std::begin(positions), std::end(positions), 0);
  return std::ranges::is_permutation(row, positions);
}

// all_of accepts an empty table, hence the separate checks on size. substitutionRows needs none:
// with at least one row number, and each below its size, it cannot be empty.
bool IsSound(const UnscrambleTables& tables) {
  const auto namesRow = [&](uint32_t number) { return number < tables.substitutionRows.size(); };
  const auto isSubstitution = [](const CryptBuffer& row) { return row.size() == kSubstitutionColumns; };
  const auto isMarker = [](const CryptBuffer& row) { return !row.empty() && row.size() <= kScrambledLength; };
  return tables.permutationRows.size() == kPermutationRowCount &&
         std::ranges::all_of(tables.permutationRows, IsPermutation) && !tables.rowNumbers.empty() &&
         std::ranges::all_of(tables.rowNumbers, namesRow) &&
         std::ranges::all_of(tables.substitutionRows, isSubstitution) && tables.markerRows.size() == kMarkerRowCount &&
         std::ranges::all_of(tables.markerRows, isMarker);
}

std::optional<UnscrambleTables> ReadUnscrambleTables(const KeyFile& file) {
  const std::vector<uint32_t> keyNumber = file.Single("unscrambleKeyNumber", ParseDecimals, 1);
  if (keyNumber.empty()) return std::nullopt;

  // rowNumbers must hold 13 - 1 + 30 = 42 numbers, so that the last offset, 12, plus the last
  // position, 29, still gives a valid index, 41.
  UnscrambleTables tables = {
      .keyNumber = keyNumber[0],
      .permutationRows = file.Rows("permutationRow", ParseDecimals),
      .rowNumbers = file.Single("rowNumbers", ParseDecimals, kRowNumberOffsets - 1 + kScrambledLength),
      .substitutionRows = file.Rows("substitutionRow", ParseHex),
      .markerRows = file.Rows("markerRow", ParseHex),
  };
  if (!IsSound(tables)) return std::nullopt;
  return tables;
}

// No stream is used, since its buffer would keep the keys. A file that cannot be read whole gives no settings.
KeySettings LoadKeySettings() {
  const File file(std::getenv("ZQCRYPTOKEYS"), O_RDONLY);
  if (!file.IsOpen()) return {};
  // One byte more than allowed, so that a completely filled buffer shows a file of over 1 MiB.
  std::vector<char, WipingAllocator<char>> text(kMaxFileSize + 1);
  const ssize_t size = file.Read(text);
  if (size < 0 || size == std::ssize(text)) return {};
  return ParseKeySettings({text.data(), static_cast<size_t>(size)});
}

}  // namespace

KeySettings ParseKeySettings(std::string_view fileText) {
  const KeyFile file(fileText);
  KeySettings settings;
  settings.keyBlocks.password = file.Single("keyBlock1", ParseHex, kKeyBlockSize);
  settings.keyBlocks.secondPassword = file.Single("keyBlock2", ParseHex, kKeyBlockSize);
  settings.keyBlocks.connectionPassword = file.Single("keyBlock3", ParseHex, kKeyBlockSize);
  settings.saltIV = file.Single("saltIV", ParseHex, kSaltIVSize);
  // Any byte value is valid here, 0 included, so an absent pad byte is told by the empty optional.
  if (const CryptBuffer pad = file.Single("padByte", ParseHex, 1); !pad.empty()) settings.padByte = pad[0];
  settings.unscrambler = ReadUnscrambleTables(file);
  return settings;
}

const KeySettings& GetKeySettings() {
  // The empty settings of a missing file are kept as well, so naming a file later has no effect.
  // The returned reference holds until the callback below deletes the settings.
  static const KeySettings* const kSettings = new KeySettings(LoadKeySettings());
  static const AtUnload kRelease([] { delete kSettings; });
  return *kSettings;
}

}  // namespace zqxml
