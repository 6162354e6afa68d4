#include "crowds.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "mapped/records.h"
#include "shapes.h"
#include "structs/owned.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "workloads.h"
#include "xml/guard/parser_tables.h"
#include "zqxml/zqxml.h"

namespace zqxml::bench {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr size_t kNames = 9985;

std::string RandomName(std::mt19937& random, size_t length) {
  std::string name(length, 'r');
  for (size_t at = 1; at < length; ++at) name[at] = kLetters[random() % kLetters.size()];
  return name;
}

// Each name once, then `uses` more of the later ones, in turn.
std::string Uses(const std::vector<std::string>& names, const std::vector<std::string>& later, size_t uses) {
  std::string text;
  for (const std::string& name : names) text += "<" + name + "/>";
  for (size_t use = 0; use < uses; ++use) text += "<" + later[use % later.size()] + "/>";
  return text;
}

// The far ends of a crowd against random names of their length: as many names, as many used often, as many uses.
std::pair<std::string, std::string> FarEnds(size_t groups, size_t group, std::string_view prefix, bool ofPools,
                                            size_t uses) {
  const Crowd crowd = CrowdedNames(kNames, groups, group, prefix);
  const std::vector<std::string> random = CrowdedNames(kNames, 0, 1, prefix).names;
  const std::vector<std::string>& farEnds = ofPools ? crowd.poolFarEnds : crowd.farEnds;
  const std::vector<std::string> later(random.begin(), random.begin() + static_cast<ptrdiff_t>(farEnds.size()));
  return {Uses(crowd.names, farEnds, uses), Uses(random, later, uses)};
}

// 9,990 names of 1,015 characters that share their first 1,000, each used once.
std::pair<std::string, std::string> LongNamesUsedOnce() {
  std::mt19937 random(13);
  std::vector<std::string> sharing;
  std::vector<std::string> apart;
  for (size_t i = 0; i < 9990; ++i) {
    sharing.push_back(std::string(1000, 's') + RandomName(random, 15));
    apart.push_back(RandomName(random, 1015));
  }
  return {Uses(sharing, {}, 0), Uses(apart, {}, 0)};
}

std::string Tags(const std::vector<std::string>& attributes, size_t count) {
  std::string tag = "<e";
  for (const std::string& name : attributes) tag += " " + name + "=''";
  tag += "/>";
  std::string text;
  for (size_t i = 0; i < count; ++i) text += tag;
  return text;
}

// 256 attributes to a tag, all in one bucket of the scanner's check of a tag's attributes, in 4 MB of such tags. Their
// names have 12 characters, the fewest with which the guard reads so many attributes on every tag.
std::pair<std::string, std::string> AttributesOfOneBucket() {
  std::mt19937 random(17);
  std::vector<std::string> crowded;
  std::vector<std::string> apart;
  while (crowded.size() < 256) {
    std::string name = RandomName(random, 12);
    std::u16string characters(name.begin(), name.end());
    if (ParserHash(characters) % 109 == 0) crowded.push_back(std::move(name));
  }
  while (apart.size() < 256) apart.push_back(RandomName(random, 12));
  return {Tags(crowded, 1000), Tags(apart, 1000)};
}

// 256 attributes numbered after one prefix of 38 characters, as a service's parameters are, in 3.6 MB.
std::pair<std::string, std::string> AttributesOfOnePrefix() {
  std::mt19937 random(19);
  std::vector<std::string> numbered;
  std::vector<std::string> apart;
  for (size_t i = 1; i <= 256; ++i) {
    numbered.push_back("com_example_service_request_parameter_" + std::to_string(i));
    apart.push_back(RandomName(random, numbered.back().size()));
  }
  return {Tags(numbered, 300), Tags(apart, 300)};
}

struct Wrapper {
  const char* reader;
  std::string before;
  std::string after;
};

const Wrapper kWrappers[] = {
    {"parse", "<root><formData zqDocVersion='12' xmlns='urn:tamrix:schemas:zqs'><dataBlock>",
     "</dataBlock></formData></root>"},
    {"list", "<root>", "</root>"},
    {"pull", "<root>", "</root>"},
    {"map", "<root>", "</root>"},
    {"migration", "<root><formData zqDocVersion='7' xmlns='urn:tamrix:schemas:zqs'><dataBlock>",
     "</dataBlock></formData></root>"},
};

}  // namespace

std::vector<CrowdCase> CrowdCases() {
  using Texts = std::pair<std::string, std::string>;
  // Chains of 145 down: the first that a reader reads is timed beside its twin, and the refusal of the longest noted.
  const std::pair<std::string, std::function<Texts(size_t)>> chains[] = {
      {"many chains", [](size_t group) { return FarEnds(29, group, "", false, 400000); }},
      {"one chain", [](size_t group) { return FarEnds(1, group, "", false, 400000); }},
      {"pool's far ends", [](size_t group) { return FarEnds(29, group, "", true, 400000); }},
      {"shared prefixes", [](size_t group) { return FarEnds(29, group, std::string(100, 's'), false, 40000); }},
  };
  const std::pair<std::string, Texts> others[] = {
      {"long names used once", LongNamesUsedOnce()},
      {"attributes of one bucket", AttributesOfOneBucket()},
      {"attributes of one prefix", AttributesOfOnePrefix()},
  };
  std::vector<CrowdCase> cases;
  const auto wrapped = [](const Wrapper& wrapper, const Texts& texts) {
    return Texts{wrapper.before + texts.first + wrapper.after, wrapper.before + texts.second + wrapper.after};
  };
  // False where the guard refuses the crowd, which is then noted with the time that the refusal and the twin took.
  const auto add = [&cases](const std::string& name, const std::string& reader, Texts texts, bool noteOnly) {
    const auto start = std::chrono::steady_clock::now();
    const bool refused = ReadCrowd(reader, texts.first).find("8940") != std::string::npos;
    const auto between = std::chrono::steady_clock::now();
    if (!refused) {
      if (!noteOnly) cases.push_back({name, reader, std::move(texts.first), std::move(texts.second), ""});
      return true;
    }
    ReadCrowd(reader, texts.second);
    const std::chrono::duration<double, std::milli> crowded = between - start;
    const std::chrono::duration<double, std::milli> random = std::chrono::steady_clock::now() - between;
    char note[128];
    std::snprintf(note, sizeof note, "refused after %.0f ms (random names: %.0f ms)", crowded.count(), random.count());
    cases.push_back({name, reader, "", "", note});
    return false;
  };
  for (const Wrapper& wrapper : kWrappers) {
    for (const auto& [shape, make] : chains) {
      for (const size_t group : {145, 100, 70, 50, 35, 25, 18, 12}) {
        const std::string name = shape + " of " + std::to_string(group);
        if (add(name, wrapper.reader, wrapped(wrapper, make(group)), false)) break;
      }
    }
    for (const auto& [shape, texts] : others) add(shape, wrapper.reader, wrapped(wrapper, texts), false);
  }
  return cases;
}

std::string ReadCrowd(const std::string& reader, const std::string& text) {
  try {
    const ZQXMLInputDoc in = test::MemoryInput(text);
    if (reader == "parse" || reader == "migration") {
      test::ParsedDefinitions parsed(in);
    } else if (reader == "list") {
      test::ListObjects(in);
    } else if (reader == "pull") {
      char formName[ZQ_NAME_SIZE];
      uint32_t matches = 0;
      Owned<ZQEntryListFieldValueList> list;
      test::Check([&](ZQStatusList* status) {
        return PullGetListEntryWithFieldsFromXML(&in, formName, nullptr, nullptr, nullptr, nullptr, nullptr, &*list,
                                                 &matches, nullptr, status);
      });
    } else {
      Owned<ComplexEntryCreateRecordList> records;
      test::Check([&](ZQStatusList* status) {
        return GetComplexEntryCreateFromXML(EntryMapping(), text.c_str(), nullptr, &*records, status);
      });
    }
  } catch (const test::CallFailed& failure) {
    return failure.what();
  }
  return "";
}

std::string NewNames(size_t length) {
  std::mt19937 random(23);
  std::vector<std::string> names;
  while (names.size() < 9990) names.push_back(RandomName(random, length));
  const size_t bytes = length > 1000 ? size_t{10} << 20 : size_t{3} << 20;
  std::string text = "<root>";
  for (size_t use = 0; text.size() < bytes; ++use) text += "<" + names[use % names.size()] + "/>";
  return text + "</root>";
}

}  // namespace zqxml::bench
