// Random bytes rarely leave a document well formed, and then only the XML parser gets exercised. These mutations move,
// drop and rename whole elements, so that most inputs reach the library's own code.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "keywords/keywords.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Random = std::minstd_rand;

constexpr std::string_view kAwkwardTexts[] = {
    "",
    " ",
    "0",
    "1",
    "-1",
    "2",
    "15",
    "102",
    "40",
    "2147483648",
    "4294967296",
    "-2147483648",
    "1e309",
    "&#xF8E2;",
    "&#xF8E3;",
    "é€😀",
    "a|",
    "&#xD;",
    "<!---->",
    "<![CDATA[]]>",
    "2014-02-31T25:00:00Z",
};

// Views into a document. The content of an empty-element tag is the empty view at its end.
struct Span {
  std::string_view whole;
  std::string_view name;
  std::string_view content;
};

// Good enough for the seeds and what becomes of them; a wrong guess only wastes a run.
std::vector<Span> FindElements(std::string_view text) {
  std::vector<Span> elements;
  std::vector<Span> open;
  for (size_t start = text.find('<'), end = 0; (end = text.find('>', start)) != text.npos;
       start = text.find('<', end)) {
    const std::string_view tag = text.substr(start, end + 1 - start);
    const Span element = {tag, tag.substr(1, tag.find_first_of(" \t\n/>") - 1), tag.substr(tag.size())};
    if (tag.starts_with("</") && !open.empty()) {
      const Span& opened = open.back();
      elements.push_back({{opened.whole.begin(), tag.end()}, opened.name, {opened.whole.end(), tag.begin()}});
      open.pop_back();
    } else if (tag[1] != '?' && tag[1] != '!' && tag[1] != '/') {
      (tag.ends_with("/>") ? elements : open).push_back(element);
    }
  }
  return elements;
}

template <class Range>
const auto& Pick(const Range& range, Random& random) {
  return range[random() % std::size(range)];
}

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
  return std::string(text).replace(static_cast<size_t>(part.data() - text.data()), part.size(), replacement);
}

std::string RandomText(Random& random) {
  if (random() % 2 == 0) return std::string(Pick(kAwkwardTexts, random));
  if (random() % 16 == 0) return std::string(random() % 300, 'x') + "€";
  return std::string(zqxml::KeywordName(static_cast<zqxml::Token>(random() % static_cast<int>(zqxml::Token::End))));
}

std::string Wrap(std::string_view name, std::string_view content) {
  return "<" + std::string(name) + ">" + std::string(content) + "</" + std::string(name) + ">";
}

// The value of the first attribute that follows, or else the element's content.
std::string_view AttributeValueIn(const Span& element, Random& random) {
  const size_t quote = element.whole.find("=\"", random() % std::min<size_t>(element.whole.size(), 100));
  if (quote == std::string_view::npos) return element.content;
  const std::string_view rest = element.whole.substr(quote + 2);
  return rest.substr(0, rest.find('"'));
}

// Changes one element of the text, with another from the donor as material.
std::string Mutate(std::string_view text, std::string_view donor, Random& random) {
  const std::vector<Span> targets = FindElements(text);
  const std::vector<Span> sources = FindElements(donor);
  if (targets.empty() || sources.empty()) return std::string(text);
  const size_t index = random() % targets.size();
  const Span& target = targets[index];
  // Neighbours belong to the same grammar, so they are the likeliest to be accepted in a wrong place.
  const Span& source = random() % 2 == 0 ? Pick(sources, random) : targets[(index + random() % 8) % targets.size()];
  switch (random() % 9) {
    case 0:
      return Replace(text, target.whole, "");
    case 1:
      return Replace(text, target.whole, target.content);
    case 2:
      return Replace(text, target.whole, source.whole);
    case 3:
      return Replace(text, target.whole.substr(0, 0), source.whole);
    case 4:
      return Replace(text, target.content.substr(0, 0), source.whole);
    case 5:
      return Replace(text, target.whole, Wrap(source.name, target.content));
    case 6:
      return Replace(text, target.whole, Wrap(source.name, target.whole));
    case 7:
      return Replace(text, AttributeValueIn(target, random), RandomText(random));
    default:
      return Replace(text, target.content, RandomText(random));
  }
}

std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Random random(seed);
  if (random() % 5 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  return Mutate(AsText(data, size), AsText(data, size), random).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                            uint8_t* out, size_t maxSize, unsigned seed) {
  Random random(seed);
  return Mutate(AsText(data, size), AsText(donor, donorSize), random).copy(reinterpret_cast<char*>(out), maxSize);
}
