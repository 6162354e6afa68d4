#include "shapes.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "mapped/records.h"
#include "structs/owned.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/status.h"
#include "workloads.h"
#include "zqxml/zqxml.h"

namespace zqxml::bench {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr std::string_view kVersion = " zqDocVersion=\"12\"";

std::string Attributes(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"1\"";
  return text;
}

// Attributes with the shortest names that any reader takes, and empty values: the most of them in a megabyte.
std::string ShortestAttributes(size_t count) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = i < kLetters.size()
                                 ? std::string(1, kLetters[i])
                                 : std::string{kLetters[i / kLetters.size()], kLetters[i % kLetters.size()]};
    text += " " + name + "=''";
  }
  return text;
}

std::string Repeated(const std::string& element) {
  std::string text;
  while (text.size() < kMegabyte) text += element;
  return text;
}

// The most attributes of the shortest names that the guard reads on every element of a megabyte: fewer than the 256
// that one element may have, because the scanner compares each attribute with all those before it.
size_t MostShortAttributesRead() {
  static const size_t most = [] {
    size_t read = 1;
    size_t refused = 257;
    while (refused - read > 1) {
      const size_t count = (read + refused) / 2;
      try {
        test::ListObjects(test::MemoryInput("<root>" + Repeated("<x" + ShortestAttributes(count) + "/>") + "</root>"));
        read = count;
      } catch (const test::CallFailed&) {
        refused = count;
      }
    }
    std::fprintf(stderr, "hostile: %zu attributes of the shortest names on each element\n", read);
    return read;
  }();
  return most;
}

// Within the limits: elements of as many attributes as the guard reads, or 9,000 names used in turn. Any other shape
// names the element that holds the attributes.
std::string FullOf(const std::string& shape) {
  if (shape == "names") {
    std::string text;
    for (size_t i = 0; text.size() < kMegabyte; ++i) text += "<n" + std::to_string(i % 9000) + "/>";
    return text;
  }
  const std::string element = shape == "attributes" ? std::string("x") : shape;
  return Repeated("<" + element + ShortestAttributes(MostShortAttributesRead()) + "/>");
}

std::string Single(const char* shape, size_t count) {
  if (shape != std::string("names")) return "<x" + Attributes(count) + "/>";
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "<n" + std::to_string(i) + "/>";
  return text;
}

struct Reader {
  const char* name;
  std::string ordinary;
  std::string before;  // The shape goes between the two.
  std::string after;
  std::function<void(const std::string&)> read;
};

std::string Around(const std::string& text, const std::string& marker, std::string& after) {
  const size_t at = text.rfind(marker);
  after = text.substr(at);
  return text.substr(0, at);
}

// Refusals are expected: only the time counts.
std::vector<Reader> Readers() {
  const EntryWork few(1);
  const EntryWork bytesOf(100);
  const auto entries = static_cast<uint32_t>(100 * kMegabyte / std::string(bytesOf.MappedDocument()).size());
  const EntryWork ordinary(entries);
  std::vector<Reader> readers;

  readers.push_back({"parse", DefinitionWork(9).Text(),
                     "<root><formData" + std::string(kVersion) + " xmlns=\"urn:tamrix:schemas:zqs\"><dataBlock>",
                     "</dataBlock></formData></root>", [](const std::string& text) {
                       test::Status status;
                       ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = text.c_str()};
                       ZQXMLParserHandle handle{};
                       CreateXMLParserHandle(&handle, status);
                       ZQXMLParsedStream stream{};
                       ParseXMLDocument(&handle, &in, nullptr, &stream, nullptr, nullptr, status);
                       FreeZQXMLParsedStreamInternal(&stream, 0);
                       FreeZQXMLParserHandleInternal(&handle, 0);
                     }});
  Reader pull{"pull", ordinary.ListReply(), "", "", [](const std::string& text) {
                test::Status status;
                const ZQXMLInputDoc in = {.docType = ZQ_DOC_MEMORY, .text = text.c_str()};
                char formName[ZQ_NAME_SIZE];
                uint32_t matches = 0;
                Owned<ZQEntryListFieldValueList> list;
                PullGetListEntryWithFieldsFromXML(&in, formName, nullptr, nullptr, nullptr, nullptr, nullptr, &*list,
                                                  &matches, nullptr, status);
              }};
  pull.before = Around(few.ListReply(), "</", pull.after);
  readers.push_back(std::move(pull));
  Reader map{"map", ordinary.MappedDocument(), "", "", [](const std::string& text) {
               test::Status status;
               Owned<ComplexEntryCreateRecordList> records;
               GetComplexEntryCreateFromXML(EntryMapping(), text.c_str(), nullptr, &*records, status);
             }};
  map.before = Around(few.MappedDocument(), "</", map.after);
  readers.push_back(std::move(map));
  return readers;
}

}  // namespace

Crowd CrowdedNames(size_t count, size_t groups, size_t group, std::string_view prefix) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 random(3);
  const auto randomName = [&](char first) {
    std::string name(24 + prefix.size(), first);
    for (size_t at = 1; at < name.size(); ++at) name[at] = kLetters[random() % kLetters.size()];
    return name;
  };
  Crowd crowd;
  std::vector<std::vector<size_t>> members(groups);
  // The groups spread among the fillers, in turn, so that the table grows between their members.
  const size_t stride = groups == 0 ? 1 : std::max<size_t>(1, count / (groups * group));
  for (size_t i = 0; crowd.names.size() < count; ++i) {
    const size_t g = groups == 0 || i % stride != 0 ? groups : i / stride % groups;
    if (g < groups && members[g].size() < group) {
      std::string name = std::string(prefix) + "n" +
                         std::string{kLetters[g % kLetters.size()], kLetters[g / kLetters.size()]} + "nnnnn";
      for (int bit = 7; bit >= 0; --bit) name += (members[g].size() >> bit & 1) != 0 ? "bA" : "ag";
      members[g].push_back(crowd.names.size());
      crowd.names.push_back(std::move(name));
    } else {
      crowd.names.push_back(randomName('f'));
    }
  }
  // Each group's chain keeps its members in the order of their first use, reversed once for each growth since.
  size_t buckets = 109;
  std::vector<size_t> grownAt;
  for (size_t n = 0; n < crowd.names.size(); ++n) {
    if (n >= buckets * 3 / 4) {
      grownAt.push_back(n);
      buckets = buckets * 2 + 1;
    }
  }
  for (const auto& member : members) {
    if (member.empty()) continue;
    // The chain from its head: the latest added first, and reversed by every growth after that.
    std::vector<size_t> chain;
    size_t next = 0;
    for (size_t at = 0; at <= grownAt.size(); ++at) {
      const size_t until = at < grownAt.size() ? grownAt[at] : crowd.names.size();
      for (; next < member.size() && member[next] < until; ++next) chain.insert(chain.begin(), member[next]);
      if (at < grownAt.size()) std::ranges::reverse(chain);
    }
    crowd.farEnds.push_back(crowd.names[chain.back()]);
    crowd.poolFarEnds.push_back(crowd.names[member.back()]);
  }
  return crowd;
}

namespace {

std::string Uses(const std::vector<std::string>& names, const std::vector<std::string>& later) {
  std::string text = "<root>";
  for (const std::string& name : names) text += "<" + name + "/>";
  for (size_t use = names.size(); use < 100000; ++use) text += "<" + later[use % later.size()] + "/>";
  return text + "</root>";
}

}  // namespace

// The most crowded groups that the guard reads, from chains of 145 down, against random names of their length used
// alike: each used once, then as many of them as there are groups, in turn.
std::pair<std::string, std::string> FarEndUses() {
  constexpr size_t kNames = 9990;
  constexpr size_t kGroups = 29;
  for (const size_t group : {145, 100, 70, 50, 35, 25, 18, 12}) {
    const Crowd crowd = CrowdedNames(kNames, kGroups, group, "");
    std::string crowded = Uses(crowd.names, crowd.farEnds);
    try {
      test::ListObjects(test::MemoryInput(crowded));
    } catch (const test::CallFailed& failure) {
      if (std::string(failure.what()).find("share one bucket") != std::string::npos) continue;
    }
    std::vector<std::string> random = CrowdedNames(kNames, 0, 1, "").names;
    const std::vector<std::string> later(random.begin(), random.begin() + static_cast<ptrdiff_t>(crowd.farEnds.size()));
    std::fprintf(stderr, "parser flood: %zu groups of %zu names\n", kGroups, group);
    return {std::move(crowded), Uses(random, later)};
  }
  return {};
}

std::string ManyUsesOfNames(NameChoice choice) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr size_t kNames = 9990;
  std::vector<std::string> names;
  std::mt19937 random(7);
  const size_t length = 16;
  while (names.size() < kNames) {
    std::string name(length, 'n');
    if (choice == NameChoice::Colliding) {
      // Only the highest bits of each eight-byte word differ.
      const size_t i = names.size();
      name = "nabcdefghijklmno";
      name[6] = kLetters[i % kLetters.size()];
      name[7] = kLetters[i / kLetters.size() % kLetters.size()];
      name[15] = kLetters[i / (kLetters.size() * kLetters.size())];
    } else {
      for (size_t at = 1; at < name.size(); ++at) name[at] = kLetters[random() % kLetters.size()];
    }
    names.push_back(std::move(name));
  }
  std::string text = "<root>";
  for (const std::string& name : names) text += "<" + name + "/>";
  for (size_t use = names.size(); use < 100000; ++use) text += "<" + names[use % names.size()] + "/>";
  return text + "</root>";
}

void ListAnyway(const std::string& text) {
  try {
    test::ListObjects(test::MemoryInput(text));
  } catch (const test::CallFailed&) {
  }
}

std::vector<ShapeCase> ShapeCases() {
  std::vector<ShapeCase> cases;
  for (const auto& reader : Readers()) {
    const auto read = reader.read;
    const auto add = [&](const std::string& name, const std::string& text) {
      cases.push_back({std::string(reader.name) + " " + name, [=] { read(text); }});
    };
    add("ordinary", reader.ordinary);
    // The same ASCII bytes declared as Shift_JIS, which the guard decodes before it counts.
    const std::string shiftJis = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
    const bool declared = reader.ordinary.starts_with("<?xml");
    if (reader.name == std::string("parse")) {
      add("ordinary in Shift_JIS", shiftJis + reader.ordinary.substr(declared ? reader.ordinary.find('>') + 1 : 0));
    }
    for (const char* shape : kShapes) {
      add(std::string(shape) + " 1 MB", reader.before + FullOf(shape) + reader.after);
      if (reader.name == std::string("parse")) {
        add(std::string(shape) + " 1 MB in Shift_JIS", shiftJis + reader.before + FullOf(shape) + reader.after);
        // Without a version, which is then searched for as far as the first object.
        std::string unversioned = reader.before;
        unversioned.erase(unversioned.find(kVersion), kVersion.size());
        add(std::string(shape) + " 1 MB without a version", unversioned + FullOf(shape) + reader.after);
      }
      if (reader.name == std::string("parse") && shape == std::string("attributes")) {
        // Images state no version, so nothing is known of it before the end of these.
        add("images of late version 1 MB", "<root><image>" + FullOf("imageSize") + "</image></root>");
      }
      for (const size_t count : {50000, 100000}) {
        add(std::string(shape) + " " + std::to_string(count / 1000) + "k",
            reader.before + Single(shape, count) + reader.after);
      }
    }
  }
  return cases;
}

}  // namespace zqxml::bench
