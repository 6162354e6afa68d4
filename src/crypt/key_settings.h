// The secrets that the library shares with the server. None is built in: they come from the file that the
// environment variable ZQCRYPTOKEYS names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "crypt/buffer.h"

namespace zqxml {

inline constexpr size_t kScrambledLength = 30;
inline constexpr size_t kSubstitutionColumns = 95;
inline constexpr size_t kRowNumberOffsets = 13;

// Every size and every row number in here has been checked.
struct UnscrambleTables {
  uint32_t keyNumber = 0;
  std::vector<std::vector<uint32_t>> permutationRows;  // The position that each character of the value belongs to.
  std::vector<uint32_t> rowNumbers;                    // The substitution row of each position, from an offset on.
  std::vector<CryptBuffer> substitutionRows;
  std::vector<CryptBuffer> markerRows;  // The texts that fill a short value up.
};

struct CryptoKeyBlocks {
  CryptBuffer password;            // Field 102.
  CryptBuffer secondPassword;      // Field 123.
  CryptBuffer connectionPassword;  // Elements marked zqPassword.
};

// A setting that is absent or unsound is empty, and only the operations that need it fail.
struct KeySettings {
  CryptoKeyBlocks keyBlocks;
  CryptBuffer saltIV;
  std::optional<uint8_t> padByte;
  std::optional<UnscrambleTables> unscrambler;
};

KeySettings ParseKeySettings(std::string_view fileText);

// Reads the file on the first call, and never again.
const KeySettings& GetKeySettings();

}  // namespace zqxml
