// A parser handle keeps nothing of one document that changes how the next is read, or what it costs.
#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/definitions.h"
#include "support/documents.h"
#include "support/entry_calls.h"
#include "support/status.h"
#include "xml/guard/parser_tables.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

constexpr size_t kLargestElementTable = 14079;  // What the parser's table of elements grows to for 5,280 names.

// Names that share one bucket of the largest table but spread over the smaller ones that a new table passes through:
// a numbered head, then three letters chosen to land in the bucket.
std::vector<std::string> NamesOfOneLargeBucket(size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; names.size() < count; ++i) {
    const std::string head = "c" + std::to_string(i) + "_";
    for (char w = 'a'; w <= 'z' && names.size() <= i; ++w) {
      for (char x = 'a'; x <= 'z' && names.size() <= i; ++x) {
        const std::string stem = head + w + x;
        const uint64_t hash = ParserHash(std::u16string(stem.begin(), stem.end()));
        for (char y = 'a'; y <= 'z'; ++y) {
          if (ParserHash(hash, static_cast<char16_t>(y)) % kLargestElementTable == 0) {
            names.push_back(stem + y);
            break;
          }
        }
      }
    }
  }
  return names;
}

// Form data captures any elements, which the parse and the list both read through.
std::string InFormData(const std::vector<std::string>& names, size_t uses) {
  std::string text = "<root><formData zqDocVersion='12' xmlns='urn:tamrix:schemas:zqs'><dataBlock>";
  for (size_t use = 0; use < uses; ++use) text += "<" + names[use % names.size()] + "/>";
  return text + "</dataBlock></formData></root>";
}

double CpuSeconds(const std::function<void()>& work) {
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

TEST(Handles, ReadACrowdedDocumentAfterOneThatGrewTheTablesAsANewHandleDoes) {
  std::vector<std::string> many;
  for (size_t i = 0; i < 7000; ++i) many.push_back("g" + std::to_string(i));
  const std::string growing = InFormData(many, many.size());
  const std::string crowded = InFormData(NamesOfOneLargeBucket(1500), 100'000);
  const ZQXMLInputDoc growingInput = MemoryInput(growing);
  const ZQXMLInputDoc crowdedInput = MemoryInput(crowded);
  const struct {
    const char* name;
    std::function<uint32_t(Parser&, const ZQXMLInputDoc&)> read;
  } readers[] = {
      {"parse",
       [](Parser& parser, const ZQXMLInputDoc& in) {
         Status status;
         ZQXMLParsedStream stream{};
         const uint32_t result = ParseXMLDocument(parser, &in, nullptr, &stream, nullptr, nullptr, status);
         FreeZQXMLParsedStreamInternal(&stream, 0);
         return result;
       }},
      {"list",
       [](Parser& parser, const ZQXMLInputDoc& in) {
         Status status;
         ZQObjectNameList names{};
         const uint32_t result = GetListXMLObjects(parser, &in, &names, status);
         FreeZQObjectNameList(&names, 0);
         return result;
       }},
      // Pull has no handle: each call reads as a new one would.
      {"pull",
       [](Parser&, const ZQXMLInputDoc& in) {
         Status status;
         CallArguments arguments;
         return kGetList.pull(&in, arguments, status);
       }},
  };
  for (const auto& reader : readers) {
    // The crowd must be read, not refused, or the times would be those of a refusal.
    const uint32_t read = reader.name == std::string("pull") ? ZQ_STATUS_ERROR : ZQ_STATUS_OK;
    Parser fresh;
    ASSERT_EQ(reader.read(fresh, crowdedInput), read) << reader.name;
    ASSERT_EQ(reader.read(fresh, growingInput), read) << reader.name;
    double onNew = 1e9;
    double afterGrowing = 1e9;
    for (int round = 0; round < 3; ++round) {
      Parser parser;
      onNew = std::min(onNew, CpuSeconds([&] { reader.read(parser, crowdedInput); }));
      reader.read(parser, growingInput);
      afterGrowing = std::min(afterGrowing, CpuSeconds([&] { reader.read(parser, crowdedInput); }));
    }
    EXPECT_LT(afterGrowing, 3 * onNew) << reader.name << ": " << afterGrowing << " s against " << onNew << " s";
  }
}

}  // namespace
}  // namespace zqxml::test
