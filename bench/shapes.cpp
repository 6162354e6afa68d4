#include "shapes.h"

#include <algorithm>
#include <memory>
#include <random>

#include "mapped/records.h"
#include "structs/owned.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/status.h"
#include "workloads.h"
#include "xml/parser_tables.h"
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

// 256 attributes with the shortest names that any reader takes, and empty values: the most of them in a megabyte.
std::string ShortestAttributes() {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
  std::string text;
  for (size_t i = 0; i < 256; ++i) {
    const std::string name = i < kLetters.size()
                                 ? std::string(1, kLetters[i])
                                 : std::string{kLetters[i / kLetters.size()], kLetters[i % kLetters.size()]};
    text += " " + name + "=''";
  }
  return text;
}

// Within the limits: elements of 256 attributes, or 9,000 names used in turn. Any other shape names the element that
// holds the attributes.
std::string FullOf(const std::string& shape) {
  const std::string element = "<" + (shape == "attributes" ? std::string("x") : shape) + ShortestAttributes() + "/>";
  std::string text;
  for (size_t i = 0; text.size() < kMegabyte; ++i) {
    text += shape == "names" ? "<n" + std::to_string(i % 9000) + "/>" : element;
  }
  return text;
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

namespace {

// Names in groups of one hash under the parsers' hash, each group added where the guard's own tables still take it,
// and a random name where they do not, so that the parsers' tables are as crowded as the guard lets them be. The
// members of a group share their first four characters and differ in the rest. Two characters (a, b) hash as
// (a + 1, b - 38) do.
struct Crowd {
  std::vector<std::string> names;  // In the order in which the guard takes them.
  std::vector<std::string> crowded;
};

Crowd CrowdedNames(size_t count) {
  constexpr size_t kGroup = 100;
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const auto place = [](ParserTables& tables, const std::string& name) {
    const std::u16string characters(name.begin(), name.end());
    return tables.PlaceElement(characters) && tables.PlaceName(characters);
  };
  std::mt19937 random(3);
  ParserTables tables;
  place(tables, "root");
  Crowd crowd;
  for (size_t group = 0; crowd.names.size() < count; ++group) {
    std::string head = "n";
    for (size_t rest = group; head.size() < 4; rest /= kLetters.size()) head += kLetters[rest % kLetters.size()];
    std::vector<std::string> members;
    for (size_t i = 0; i < kGroup && crowd.names.size() + members.size() < count; ++i) {
      std::string name = head;
      for (int bit = 9; bit >= 0; --bit) name += (i >> bit & 1) != 0 ? "bA" : "ag";
      members.push_back(std::move(name));
    }
    const auto tryAdding = [&](const std::vector<std::string>& added) {
      ParserTables trial = tables;
      if (!std::ranges::all_of(added, [&](const std::string& name) { return place(trial, name); })) return false;
      tables = std::move(trial);
      crowd.names.insert(crowd.names.end(), added.begin(), added.end());
      return true;
    };
    if (tryAdding(members)) {
      crowd.crowded.insert(crowd.crowded.end(), members.begin(), members.end());
      continue;
    }
    std::string filler(24, 'f');
    for (size_t at = 1; at < filler.size(); ++at) filler[at] = kLetters[random() % kLetters.size()];
    tryAdding({filler});
  }
  return crowd;
}

}  // namespace

std::string ManyUsesOfNames(NameChoice choice) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr size_t kNames = 9990;
  std::vector<std::string> names;
  // Crowded names are each used once, and then only those that crowd a bucket; random names of their length alike.
  std::vector<std::string> used;
  if (choice == NameChoice::Crowded || choice == NameChoice::RandomOfCrowded) {
    Crowd crowd = CrowdedNames(kNames);
    used = std::move(crowd.crowded);
    if (choice == NameChoice::Crowded) names = std::move(crowd.names);
  }
  std::mt19937 random(7);
  const size_t length = choice == NameChoice::Crowded || choice == NameChoice::RandomOfCrowded ? 24 : 16;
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
  if (choice == NameChoice::RandomOfCrowded) used.assign(names.begin(), names.begin() + used.size());
  if (used.empty()) used = names;
  for (size_t use = names.size(); use < 100000; ++use) text += "<" + used[use % used.size()] + "/>";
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
