#include "keywords/keywords.h"

#include <algorithm>
#include <array>

namespace zqxml {
namespace {

using namespace std::string_view_literals;

// Indexed by token.
constexpr std::string_view kKeywordList[] = {
    ""sv,
#define ZQ_KEYWORD(word) std::string_view(#word, sizeof #word - 1),
#define ZQ_KEYWORD_AS(identifier, word) word##sv,
#include "keywords/keywords.def"
#undef ZQ_KEYWORD_AS
#undef ZQ_KEYWORD
};

constexpr int kSlotBits = 12;
constexpr size_t kSlotCount = size_t{1} << kSlotBits;

// The length and three characters tell the keywords apart well enough, at a cost independent of the length.
template <class Char>
constexpr size_t HashKeyword(std::basic_string_view<Char> name) {
  auto key = static_cast<uint32_t>(name.size());
  for (const Char c : {name.front(), name[name.size() / 2], name.back()}) key = key << 8 | static_cast<uint8_t>(c);
  return key * 0x9E3779B1U >> (32 - kSlotBits);
}

// Open addressing, filled by the compiler, so there is nothing to set up, tear down or lock.
class KeywordTable {
 public:
  constexpr KeywordTable() {
    for (size_t token = 1; token < std::size(kKeywordList); ++token) {
      size_t slot = HashKeyword(kKeywordList[token]);
      while (slots_[slot] != Token::Nothing) slot = (slot + 1) % kSlotCount;
      slots_[slot] = static_cast<Token>(token);
    }
  }

  template <class Char>
  Token Find(std::basic_string_view<Char> name) const {
    if (name.empty()) return Token::Unknown;
    for (size_t slot = HashKeyword(name); slots_[slot] != Token::Nothing; slot = (slot + 1) % kSlotCount) {
      if (std::ranges::equal(kKeywordList[static_cast<size_t>(slots_[slot])], name)) return slots_[slot];
    }
    return Token::Unknown;
  }

 private:
  std::array<Token, kSlotCount> slots_{};
};

constexpr KeywordTable kKeywordTable;

}  // namespace

Token LookupKeyword(std::string_view name) { return kKeywordTable.Find(name); }

Token LookupKeyword(std::u16string_view name) { return kKeywordTable.Find(name); }

std::string_view KeywordName(Token token) {
  return token > Token::Nothing && token < Token::End ? kKeywordList[static_cast<size_t>(token)] : std::string_view();
}

}  // namespace zqxml
