/*
 * Restores a scrambled value of fixed length in two steps: each byte goes back through a
 * substitution row to its permuted place, then the filler at the end is cut off. The key number
 * alone selects the permutation row, the substitution row, the starting column and the filler, so
 * the tables and the number must be those the value was scrambled with.
 */
#include "crypt/unscramble.h"

#include "util/exception.h"

namespace zqxml {
namespace {

// The two printable ranges, each as wide as a substitution row. A character never leaves its range.
constexpr size_t kRangeBases[] = {32, 160};

uint8_t Unsubstitute(uint8_t character, const CryptBuffer& row, size_t firstColumn) {
  for (const size_t base : kRangeBases) {
    if (character < base || character >= base + kSubstitutionColumns) continue;
    const auto reduced = static_cast<uint8_t>(character - base);
    // The clear character is the distance from firstColumn to the match, wrapping at the row's
    // end: a match two steps on, in the range from 32, gives 34.
    for (size_t step = 0; step < kSubstitutionColumns; ++step) {
      if (row[(firstColumn + step) % kSubstitutionColumns] == reduced) return static_cast<uint8_t>(base + step);
    }
    return reduced;
  }
  return character;
}

// The length of the value without the filler that brought it up to the full length.
size_t LengthWithoutFiller(std::string_view value, std::string_view filler) {
  value = value.substr(0, value.find('\0'));
  const size_t start = value.rfind(filler.front());
  if (start == std::string_view::npos) return value.size();
  // Counts as filler only if it matches from here to the full length; otherwise the value stays
  // whole.
  return value.substr(start) == filler.substr(0, kScrambledLength - start) ? start : value.size();
}

template <typename Row>
const Row& RowForKey(const std::vector<Row>& rows, uint32_t keyNumber) {
  return rows[keyNumber % rows.size()];
}

}  // namespace

CryptBuffer UnscrambleFieldValue(const UnscrambleTables& tables, std::string_view value) {
  if (value.size() != kScrambledLength) throw ZQXMLException(Message::CryptBadLength);

  const uint32_t key = tables.keyNumber;
  const std::vector<uint32_t>& positions = RowForKey(tables.permutationRows, key);
  CryptBuffer clear(kScrambledLength);
  for (size_t i = 0; i < kScrambledLength; ++i) {
    const uint32_t position = positions[i];
    // The row depends on the target position, not on i.
    const CryptBuffer& row = tables.substitutionRows[tables.rowNumbers[key % kRowNumberOffsets + position]];
    clear[position] = Unsubstitute(static_cast<uint8_t>(value[i]), row, key % kSubstitutionColumns);
  }
  clear.resize(LengthWithoutFiller(AsText(clear), AsText(RowForKey(tables.markerRows, key))));
  return clear;
}

}  // namespace zqxml
