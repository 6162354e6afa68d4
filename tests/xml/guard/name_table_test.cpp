// The shape guard's table of names, given names that differ in a few bytes anywhere.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/definitions.h"
#include "support/documents.h"
#include "support/entry_calls.h"
#include "xml/guard/name_set.h"
#include "xml/guard/shape_counter.h"

namespace zqxml::test {
namespace {

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kLetters = 52;  // The first of them, which may begin a name.

// Up to `count` names of `length` bytes that are the same but for a window of `width` bytes (fewer in a shorter name)
// at `offset`.
std::vector<std::string> WindowNames(size_t length, size_t offset, size_t count, size_t width = 2) {
  std::string name(length, ' ');
  for (size_t at = 0; at < length; ++at) name[at] = kNameCharacters[(at * 7 + 13) % kNameCharacters.size()];
  width = std::min(width, length - offset);
  std::vector<std::string> names;
  for (size_t i = 0; names.size() < count; ++i) {
    size_t rest = i;
    for (size_t at = offset; at < offset + width; ++at) {
      const size_t radix = at == 0 ? kLetters : kNameCharacters.size();
      name[at] = kNameCharacters[rest % radix];
      rest /= radix;
    }
    if (rest != 0) break;  // Every name that the window can make is made.
    names.push_back(name);
  }
  return names;
}

// Windows near the start, in the middle and near the end, at each side of the boundaries of eight- and sixteen-byte
// blocks, where a hash that takes a name a block at a time may lose bytes.
std::set<size_t> WindowOffsets(size_t length) {
  const size_t last = length - std::min<size_t>(length, 2);
  std::set<size_t> offsets;
  for (const size_t fromStart : {0, 1, 7, 8, 9, 15, 16}) offsets.insert(std::min(fromStart, last));
  for (const size_t fromEnd : {0, 1, 7, 8, 9, 12, 15}) offsets.insert(last - std::min(fromEnd, last));
  offsets.insert(last / 2);
  return offsets;
}

std::vector<size_t> Lengths() {
  std::vector<size_t> lengths;
  for (size_t length = 1; length <= 80; ++length) lengths.push_back(length);
  lengths.insert(lengths.end(), {1015, 4087});
  return lengths;
}

// Names that differ in any two bytes spread over the table as names that differ in their first bytes do.
TEST(NameTable, NamesThatDifferAnywhereDoNotPileUp) {
  for (const size_t length : Lengths()) {
    for (const size_t offset : WindowOffsets(length)) {
      const std::vector<std::string> names = WindowNames(length, offset, 2000);
      NameSet set;
      for (const std::string& name : names) ASSERT_TRUE(set.Insert(name)) << length << " at " << offset;
      for (const std::string& name : names) ASSERT_FALSE(set.Insert(name)) << length << " at " << offset;
      EXPECT_EQ(set.size(), names.size());
      // A table at most half full whose slots are taken at random has runs of a few dozen at most.
      EXPECT_LT(set.LongestRun(), 200U) << names.size() << " names of " << length << " bytes, window at " << offset;
    }
  }
}

std::string Targets(const std::vector<std::string>& names) {
  std::string targets;
  for (const std::string& name : names) targets += "<?" + name + "?>";
  return targets;
}

template <class Read>
std::string FailureOf(const Read& read) {
  try {
    read();
  } catch (const CallFailed& failure) {
    return failure.what();
  }
  return "";
}

// Lists a definition and pulls a delete request, each behind the names as targets of processing instructions, used
// twice. Gives the failures' texts, "" for a read that worked.
std::vector<std::string> ReadBehind(const std::vector<std::string>& names) {
  const std::string targets = Targets(names) + Targets(names);
  const std::string definition = targets + "<root><filter zqDocVersion='12'><filterName>F</filterName></filter></root>";
  const std::string request = targets + "<zqDeleteEntry form='Tickets' zqDocVersion='6.0'><deleteEntryRequest>" +
                              "<entryId>A1</entryId></deleteEntryRequest></zqDeleteEntry>";
  return {
      FailureOf([&] {
        const Owned<ZQObjectNameList> objects = ListObjects(MemoryInput(definition));
        ASSERT_EQ(objects->count, 1U);
        EXPECT_STREQ(objects->items[0].name, "F");
      }),
      FailureOf([&] {
        CallArguments pulled;
        const ZQXMLInputDoc in = MemoryInput(request);
        Check([&](ZQStatusList* status) { return kDelete.pull(&in, pulled, status); });
        EXPECT_STREQ(pulled.formName, "Tickets");
      }),
  };
}

TEST(NameTable, ReadsNamesThatDifferOnlyInAFewBytes) {
  for (const size_t length : {20, 80, 1015, 4087}) {
    const size_t count = std::min<size_t>(9000, (size_t{2} << 20) / length);
    for (const size_t offset : {size_t{0}, length / 2, length - 12}) {
      EXPECT_THAT(ReadBehind(WindowNames(length, offset, count)), testing::Each(""))
          << count << " names of " << length << " bytes, window at " << offset;
    }
  }
  // All of them count, however few bytes tell them apart.
  EXPECT_THAT(ReadBehind(WindowNames(20, 9, kMaxDistinctNames + 1, 3)),
              testing::Each(testing::HasSubstr("more than 10000 distinct names")));
}

}  // namespace
}  // namespace zqxml::test
