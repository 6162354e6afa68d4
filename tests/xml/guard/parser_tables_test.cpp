#include "xml/guard/parser_tables.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory_resource>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <xalanc/Include/STLHelper.hpp>
#include <xalanc/Include/XalanVersion.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XercesVersion.hpp>

#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/encoded.h"
#include "support/entry_calls.h"
#include "support/mapped_calls.h"
#include "support/status.h"
#include "xml/transcode.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

const std::string kCrowded = "names that share one bucket of the parser's tables, at ";

TEST(ParserTables, HashAsXercesAndXalanDo) {
  for (const std::u16string name :
       {u"a", u"field12", u"averyveryverylongnamethatpassesthirtytwobits", u"aŸbŒ\U0001D11E"}) {
    for (const size_t buckets : {101, 109, 257, 14079}) {
      EXPECT_EQ(ParserHash(name) % buckets, xercesc::XMLString::hash(name.c_str(), buckets));
    }
    EXPECT_EQ(ParserHash(name) + 1, xalanc::hash_non_terminated_array<XMLCh>()(name.data(), name.size()));
  }
}

// The tables follow what these versions do: their sizes, growth, chain order and comparisons.
TEST(ParserTables, MirrorTheVersionsWhoseTablesWereChecked) {
  const int xerces = XERCES_VERSION_MAJOR * 100 + XERCES_VERSION_MINOR;
  EXPECT_TRUE(xerces == 302 || xerces == 303)
      << "Xerces " << XERCES_FULLVERSIONDOT << ": check src/xml/guard/parser_tables.cpp against its tables";
  EXPECT_TRUE(XALAN_VERSION_MAJOR == 1 && XALAN_VERSION_MINOR == 12)
      << "Xalan " << XALAN_FULLVERSIONDOT << ": check src/xml/guard/parser_tables.cpp against its tables";
}

// A tree tells what a string shares with those before it under its key as comparing it with each of them would: for
// strings that are prefixes of others, repeated, empty, or that share long runs, and beside another tree.
TEST(ParserTables, ShareWhatComparingFinds) {
  std::mt19937 random(7);
  const auto letters = [&random](std::u16string text, size_t most, std::u16string_view from) {
    for (size_t k = random() % (most + 1); k > 0; --k) text += from[random() % from.size()];
    return text;
  };
  const std::function<std::u16string()> families[] = {
      [&] { return letters(u"", 6, u"a"); },
      [&] { return letters(random() % 3 == 0 ? u"" : std::u16string(40, u's'), 4, u"abc"); },
      [&] { return letters(u"", 12, u"x\xFFFF"); },
  };
  for (const auto& family : families) {
    PackedStrings<char16_t> strings;
    SharedPrefixes trees;
    const uint32_t other = trees.Plant();
    const uint32_t tree = trees.Plant();
    trees.Add(other, 0, strings, strings.Add(u"aaa"));
    std::vector<uint64_t> keys;
    for (uint32_t string = 1; string < 600; ++string) {
      strings.Add(family());
      keys.push_back(random() % 3);
      SharedPrefixes::Shared expected;
      for (uint32_t earlier = 1; earlier < string; ++earlier) {
        if (keys[earlier - 1] != keys.back()) continue;
        const std::u16string_view a = strings[string];
        const std::u16string_view b = strings[earlier];
        ++expected.strings;
        expected.characters +=
            static_cast<uint64_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
      }
      const SharedPrefixes::Shared shared = trees.Add(tree, keys.back(), strings, string);
      ASSERT_EQ(shared.strings, expected.strings) << string;
      ASSERT_EQ(shared.characters, expected.characters) << string;
      ASSERT_EQ(trees.Count(tree), string);
    }
    EXPECT_EQ(trees.Count(other), 1U);
  }
}

// Names of one hash: two characters (a, b) hash as (a + 1, b - 38) do, so each pair of blocks may stand for the other.
std::u16string SameHash(size_t i, std::u16string_view one = u"ag", std::u16string_view other = u"bA") {
  std::u16string name;
  for (int bit = 9; bit >= 0; --bit) name += (i >> bit & 1) != 0 ? other : one;
  return name;
}

// A document from a file, where its bytes may hold zeros.
ZQXMLInputDoc FileInput(const std::string& bytes) {
  static const TemporaryDirectory directory;
  static const std::string path = directory / "document.xml";
  WriteFile(path, bytes);
  return {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
}

// Every reader of outside documents, with what it needs around a document's body and the parser whose tables it
// builds. The version-7 one is migrated. Only text without zeros can be mapped.
struct Reader {
  std::u16string_view before;
  std::u16string_view after;
  std::function<void(const std::string&)> read;
  NameReader parser;

  bool Pools() const { return parser != NameReader::Sax; }
  bool HasNamespaces() const {
    return parser == NameReader::MigrationSource || parser == NameReader::DomWithNamespaces;
  }
  bool IsDom() const { return parser == NameReader::Dom || parser == NameReader::DomWithNamespaces; }
};

const Reader kReaders[] = {
    {u"<root><formData zqDocVersion='12' xmlns='urn:tamrix:schemas:zqs'><dataBlock>", u"</dataBlock></formData></root>",
     [](const std::string& bytes) { ParsedDefinitions parsed(FileInput(bytes)); }, NameReader::Sax},
    {u"<root><formData zqDocVersion='7' xmlns='urn:tamrix:schemas:zqs'><dataBlock>", u"</dataBlock></formData></root>",
     [](const std::string& bytes) { ParsedDefinitions parsed(FileInput(bytes)); }, NameReader::MigrationSource},
    {u"<root>", u"</root>", [](const std::string& bytes) { ListObjects(FileInput(bytes)); }, NameReader::Sax},
    {u"<root>", u"</root>",
     [](const std::string& bytes) {
       const ZQXMLInputDoc in = FileInput(bytes);
       CallArguments arguments;
       Check([&](ZQStatusList* status) { return kCreate.pull(&in, arguments, status); });
     },
     NameReader::Dom},
    {u"<root>", u"</root>", [](const std::string& text) { MapForCreate(text, ReadData("mapped/order_input.xml")); },
     NameReader::DomWithNamespaces},
    {u"<root>", u"</root>", [](const std::string& text) { MapForCreate(ReadData("mapped/order_mapping.xml"), text); },
     NameReader::DomWithNamespaces},
};

bool CanRead(const Reader& reader, const std::string& bytes) {
  return &reader - kReaders < 4 || bytes.find('\0') == std::string::npos;
}

// The number of the failure, 0 for none, and its text through `what`.
uint32_t Read(const Reader& reader, const std::string& bytes, std::string& what) {
  try {
    reader.read(bytes);
    what.clear();
    return 0;
  } catch (const CallFailed& failure) {
    what = failure.what();
    return failure.number;
  }
}

std::string Document(const Reader& reader, std::u16string_view head, std::u16string_view body, const char* encoding) {
  return Encoded(std::u16string(head).append(reader.before).append(body).append(reader.after), encoding);
}

// Processing instructions before the document element, or attributes of tags, each on a line of its own, of names of
// one hash: each used once, and tags of them, are read, and the name at the far end of their chain used often is not,
// by the readers that build a tree, which pools the names.
// The names are in characters that the encodings have in common; in windows-1252, characters that only it has at those
// bytes.
TEST(ParserTables, RefuseNamesOfOneHashUsedOftenInEveryReaderAndEncoding) {
  const struct {
    const char* encoding;
    const char* version;
    std::u16string_view one;
    std::u16string_view other;
  } encodings[] = {
      {"UTF-8", "1.0", u"aé", u"bÃ"},       {"UTF-16LE", "1.0", u"aé", u"bÃ"},   {"UTF-16BE", "1.0", u"aé", u"bÃ"},
      {"UCS-4LE", "1.0", u"aé", u"bÃ"},     {"ISO-8859-1", "1.0", u"aé", u"bÃ"}, {"windows-1252", "1.0", u"aŸ", u"bŒ"},
      {"ISO-8859-15", "1.0", u"aé", u"bÃ"}, {"UTF-8", "1.1", u"aŸ", u"bŒ"},      {"UTF-8", "1.0", u"aŸ", u"bŒ"},
  };
  for (const auto& row : encodings) {
    std::u16string targets;
    std::u16string tag = u"<a";
    for (size_t i = 0; i < 256; ++i) {
      targets += u"<?" + SameHash(i, row.one, row.other) + u"?>\n";
      tag += u"\n " + SameHash(i, row.one, row.other) + u"='1'";
    }
    tag += u"/>";
    std::u16string farEnd;  // The pools put a new name at the end of its chain.
    for (size_t i = 0; i < 2000; ++i) farEnd += u"<?" + SameHash(255, row.one, row.other) + u"?>\n";
    const std::u16string head =
        u"<?xml version='" + ToUtf16(row.version) + u"' encoding='" + ToUtf16(row.encoding) + u"'?>\n";
    const std::tuple<std::u16string, uint32_t, std::string> shapes[] = {
        {targets + u"<a/>", 0, ""},
        {targets + farEnd + u"<a/>", ZQ_MSG_XML_FAILURE,
         "processing instruction \"" + ToLocal(SameHash(255, row.one, row.other)) + "\", line: "},
        {tag, 0, ""},
        {tag + tag + tag, 0, ""},  // Costs the scanner's check of a tag about twice what random names cost it.
    };
    for (const auto& [body, status, refusal] : shapes) {
      for (const Reader& reader : kReaders) {
        const std::string where =
            std::string(row.encoding) + " " + row.version + " reader " + std::to_string(&reader - kReaders);
        const std::string document = Document(reader, head, body, row.encoding);
        if (!CanRead(reader, document)) continue;
        std::string what;
        const uint32_t read = Read(reader, document, what);
        if (status == 0 || !reader.Pools()) {
          EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << where;
          continue;
        }
        EXPECT_EQ(read, status) << where;
        EXPECT_THAT(what, testing::HasSubstr(kCrowded + refusal)) << where;
      }
    }
  }
}

std::u16string Elements(const std::vector<std::u16string>& names, size_t uses) {
  std::u16string text;
  for (size_t i = 0; i < uses; ++i) text += u"<" + names[i % names.size()] + u"/>";
  return text;
}

// Names that crowd one bucket of the table of elements at the size that it has grown to after the numbered names, each
// used once and then the first of them, which the table keeps at the far end of its chain, used often: many names
// that share nothing, fewer that share a long prefix, and, beside them, random names of their lengths used alike.
TEST(ParserTables, RefuseFarEndUsesOfACrowdedChainInEveryReader) {
  std::vector<std::u16string> numbered;
  for (size_t i = 0; i < 400; ++i) numbered.push_back(u"n" + ToUtf16(std::to_string(i)));
  std::mt19937 random(5);
  const auto names = [&](std::u16string_view prefix, size_t buckets, size_t count) {
    std::vector<std::u16string> found;
    while (found.size() < count) {
      std::u16string name(prefix);
      for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
      if (buckets == 0 || ParserHash(name) % buckets == 0) found.push_back(name);
    }
    return found;
  };
  const std::u16string shared(70, u's');
  const struct {
    std::vector<std::u16string> names;
    bool refused;
    size_t uses = 3000;
  } shapes[] = {
      {names(u"c", 879, 200), true},  // The table's size from 330 to 659 names.
      {names(shared, 879, 60), true},
      {names(u"c", 0, 200), false},
      {names(shared, 0, 60), false},
      // A shorter chain costs a little more than chance on each use, which its uses multiply.
      {names(u"c", 879, 60), true, 30000},
      {names(u"c", 0, 60), false, 30000},
  };
  for (const auto& shape : shapes) {
    std::vector<std::u16string> all = numbered;
    all.insert(all.end(), shape.names.begin(), shape.names.end());
    const std::u16string body = Elements(all, all.size()) + Elements({shape.names.front()}, shape.uses);
    for (const Reader& reader : kReaders) {
      std::string what;
      const uint32_t status = Read(reader, Document(reader, u"", body, "UTF-8"), what);
      if (!shape.refused) {
        EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << &reader - kReaders;
        continue;
      }
      EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << &reader - kReaders;
      EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"" + ToLocal(shape.names.front()) + "\", line: 1"))
          << &reader - kReaders;
    }
  }
}

// Lookups that the tables put off must come to the verdict that following each at once comes to, at the same lookup.
// Names of one hash that share a long prefix, and uses of them, walk far more than they may from the start; the tables
// catch up with what they put off among the first hundred lookups, through the growth of the scanner's table, and
// refuse the uses of the chain's far end soon after.
TEST(ParserTables, PutOffLookupsComeToTheSameVerdict) {
  const struct {
    MirrorTable::Kind kind;
    size_t buckets;
    MirrorTable::Growth growth;
    size_t names;
    uint32_t farEnd;  // The scanner's growth turns its chain round.
  } tables[] = {
      {MirrorTable::Kind::Scanner, 109, MirrorTable::Growth::Grows, 100, 80},
      {MirrorTable::Kind::Dom, 257, MirrorTable::Growth::Fixed, 40, 39},
      {MirrorTable::Kind::Xalan, 101, MirrorTable::Growth::Fixed, 40, 39},
  };
  const std::u16string shared(200, u'x');
  for (const auto& shape : tables) {
    MirrorTable putOff(shape.buckets, shape.growth, shape.kind, std::pmr::get_default_resource());
    MirrorTable followed(shape.buckets, shape.growth, shape.kind, std::pmr::get_default_resource(), false);
    std::mt19937 random(3);
    size_t lookups = 0;
    const auto same = [&](const std::function<bool(MirrorTable&)>& lookUp) {
      ++lookups;
      const bool fits = lookUp(followed);
      EXPECT_EQ(lookUp(putOff), fits) << "lookup " << lookups << " of kind " << static_cast<int>(shape.kind);
      return fits;
    };
    bool fits = true;
    for (size_t i = 0; i < shape.names && fits; ++i) {
      fits = same([&](MirrorTable& table) { return table.Place(shared + SameHash(i)); });
      for (int use = 0; use < 3 && fits; ++use) {
        const auto name = static_cast<uint32_t>(random() % (i + 1));
        fits = same([&](MirrorTable& table) { return table.Use(name); });
      }
    }
    while (fits && lookups < 10'000) fits = same([&](MirrorTable& table) { return table.Use(shape.farEnd); });
    EXPECT_FALSE(fits) << static_cast<int>(shape.kind);
  }
}

// Attributes that crowd tags, each met alone first. Names that share a bucket of the scanner's check of a tag's
// attributes cost it about twice what random names cost, and are read; names that share a long prefix, which a reader
// with namespaces compares as it looks through the tag for each new one, are not, where namespaces are on.
TEST(ParserTables, RefuseAttributesThatCrowdATag) {
  std::mt19937 random(9);
  const auto letters = [&random](std::u16string name) {
    for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    return name;
  };
  std::vector<std::u16string> oneBucket;
  while (oneBucket.size() < 256) {
    std::u16string name = letters(u"c");
    if (ParserHash(name) % 109 == 0) oneBucket.push_back(name);
  }
  std::vector<std::u16string> sharing;
  while (sharing.size() < 256) sharing.push_back(letters(std::u16string(1000, u's')));
  for (const auto& [names, refused] : {std::pair{oneBucket, false}, std::pair{sharing, true}}) {
    std::u16string alone;
    std::u16string tag = u"<e";
    for (const std::u16string& name : names) {
      alone += u"<e " + name + u"='1'/>";
      tag += u" " + name + u"='1'";
    }
    tag += u"/>";
    std::u16string together;
    for (int k = 0; k < 8; ++k) together += tag;
    for (const Reader& reader : kReaders) {
      std::string what;
      const uint32_t status = Read(reader, Document(reader, u"", alone + together, "UTF-8"), what);
      if (!refused || !reader.HasNamespaces()) {
        EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << &reader - kReaders;
        continue;
      }
      EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << &reader - kReaders;
      EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"e\", line: 1")) << &reader - kReaders;
    }
  }
}

// Every scanner compares each attribute's hash with those of all the attributes before it in its tag. Many tags of 256
// one- and two-letter attributes are refused in every reader and encoding; as many of 256 longer names, or of 64 short
// ones, are read.
TEST(ParserTables, RefuseTagsOfTooManyShortAttributesInEveryReader) {
  constexpr std::u16string_view kLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const auto tags = [&](size_t attributes, size_t length, size_t count) {
    std::u16string tag = u"<x";
    for (size_t i = 0; i < attributes; ++i) {
      std::u16string name(1, kLetters[i % kLetters.size()]);
      if (i >= kLetters.size()) name += kLetters[i / kLetters.size()];
      name.resize(std::max(name.size(), length), u'q');
      tag += u" " + name + u"=''";
    }
    tag += u"/>\n";
    std::u16string body;
    for (size_t k = 0; k < count; ++k) body += tag;
    return body;
  };
  const struct {
    std::u16string body;
    bool refused;
  } rows[] = {
      {tags(256, 1, 200), true},
      {tags(256, 16, 200), false},
      {tags(64, 1, 2000), false},
  };
  for (const auto& row : rows) {
    for (const char* encoding : {"UTF-8", "UTF-16LE"}) {
      for (const Reader& reader : kReaders) {
        const std::u16string head = u"<?xml version='1.0' encoding='" + ToUtf16(encoding) + u"'?>";
        const std::string bytes = Document(reader, head, row.body, encoding);
        if (!CanRead(reader, bytes)) continue;
        std::string what;
        const uint32_t status = Read(reader, bytes, what);
        const std::string where = std::string(encoding) + " reader " + std::to_string(&reader - kReaders);
        if (!row.refused) {
          EXPECT_THAT(what, testing::Not(testing::HasSubstr("attributes too many"))) << where;
          continue;
        }
        EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << where;
        EXPECT_THAT(what, testing::HasSubstr("attributes too many for their names' length, at element \"x\", line: "))
            << where;
      }
    }
  }
}

// With namespaces, the scanner searches the declarations in scope for each element's and prefixed attribute's prefix,
// from the latest, and the tree pools the namespace name that it finds and compares attributes by namespace name. Many
// declarations in scope, a long namespace name used often, or attributes of namespaces whose names differ only at their
// end are refused in the readers with namespaces and read in the others; namespaces of ordinary length, and a long one
// whose declaration has gone out of scope, are read.
TEST(ParserTables, RefuseNamespacesThatCostTheirUsesTooMuch) {
  const auto repeated = [](const std::u16string& text, size_t count) {
    std::u16string all;
    for (size_t i = 0; i < count; ++i) all += text;
    return all;
  };
  const auto number = [](size_t i) { return ToUtf16(std::to_string(100 + i)); };
  std::u16string nested;
  std::u16string closing;
  for (size_t level = 0; level < 50; ++level) {
    nested += u"<d";
    for (size_t i = 0; i < 100; ++i) nested += u" xmlns:q" + number(i) + u"='urn:q'";
    nested += u">";
    closing += u"</d>";
  }
  const std::u16string longName = u"urn:" + std::u16string(10000, u'n');
  std::u16string declared;
  std::u16string prefixed;
  for (size_t i = 0; i < 96; ++i) {
    declared += u" xmlns:p" + number(i) + u"='urn:" + std::u16string(200, u'u') + number(i) + u"'";
    prefixed += u" p" + number(i) + u":a=''";
  }
  // One namespace name spelt in as many ways, which the parser reads as one: it compares their local names.
  std::u16string spelt;
  std::u16string sharing;
  for (size_t i = 0; i < 96; ++i) {
    std::u16string name = u"urn:" + std::u16string(200, u'a');
    name.replace(4 + i, 1, u"&#x61;");
    spelt += u" xmlns:p" + number(i) + u"='" + name + u"'";
    sharing += u" p" + number(i) + u":" + std::u16string(200, u'l') + number(i) + u"=''";
  }
  // Namespace names in one bucket of a document tree's pool, few enough to be placed, the last of them then used by
  // every element: the tree pools the name again for each.
  std::u16string pooled = u"<d";
  std::mt19937 random(41);
  std::u16string crowded;
  for (size_t found = 0; found < 60;) {
    std::u16string name = u"urn:" + std::u16string(60, u'u');
    for (int k = 0; k < 5; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    if (ParserHash(name) % 257 != 0 || pooled.find(name) != std::u16string::npos) continue;
    pooled += u" xmlns:p" + number(found++) + u"='" + name + u"'";
    crowded = u"p" + number(found - 1);
  }
  pooled += u">" + repeated(u"<" + crowded + u":a/>", 20000) + u"</d>";
  std::u16string ordinary = u"<o";
  for (size_t i = 0; i < 20; ++i)
    ordinary += u" xmlns:p" + number(i) + u"='http://example.org/schemas/order/v2/" + number(i) + u"'";
  ordinary += u">" + repeated(u"<p100:e p101:a='' p102:b='' p103:c=''/><e/>", 3000) + u"</o>";
  const struct {
    const char* what;
    std::u16string body;
    bool refused;
    bool inMigration = true;
  } rows[] = {
      {"declarations in scope", nested + repeated(u"<e/>", 2000) + closing, true},
      {"a long namespace name", u"<d xmlns:p='" + longName + u"'>" + repeated(u"<p:e/>", 2000) + u"</d>", true},
      {"namespace names that differ at their end",
       u"<d" + declared + u">" + repeated(u"<t" + prefixed + u"/>", 50) + u"</d>", true},
      {"one namespace name spelt in many ways", u"<d" + spelt + u">" + repeated(u"<t" + sharing + u"/>", 20) + u"</d>",
       true},
      {"namespace names that crowd the tree's pool", pooled, true, false},  // Xalan's pool hashes them apart.
      {"ordinary namespaces", ordinary, false},
      {"a long namespace name gone out of scope",
       u"<o xmlns:p='urn:o'><d xmlns:p='" + longName + u"'><p:e/></d>" + repeated(u"<p:e/>", 3000) + u"</o>", false},
  };
  for (const auto& row : rows) {
    for (const Reader& reader : kReaders) {
      std::string what;
      const uint32_t status = Read(reader, Document(reader, u"", row.body, "UTF-8"), what);
      const std::string where = std::string(row.what) + ", reader " + std::to_string(&reader - kReaders);
      if (!row.refused || !reader.HasNamespaces() ||
          (!row.inMigration && reader.parser == NameReader::MigrationSource)) {
        EXPECT_THAT(what, testing::Not(testing::HasSubstr("8940"))) << where;
        continue;
      }
      EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << where;
      EXPECT_THAT(what,
                  testing::AnyOf(
                      testing::HasSubstr("namespaces too many or too long for the names that use them, at element"),
                      testing::HasSubstr(kCrowded + "element \"t\""), testing::HasSubstr(kCrowded + "element \"d\"")))
          << where;
    }
  }
}

// Xalan looks through every ancestor of each element that it migrates. Many elements deep down are refused in
// migration alone; as many a few levels down, or a deep tree of few elements, are read.
TEST(ParserTables, RefuseManyDeepElementsInMigration) {
  const auto nested = [](size_t depth, const std::u16string& inside) {
    std::u16string text;
    for (size_t level = 0; level < depth; ++level) text += u"<d a=''>";
    text += inside;
    for (size_t level = 0; level < depth; ++level) text += u"</d>";
    return text;
  };
  std::u16string many;
  for (int i = 0; i < 20000; ++i) many += u"<e/>";
  const struct {
    std::u16string body;
    bool refused;
  } rows[] = {{nested(300, many), true}, {nested(10, many), false}, {nested(300, u"<e/>") + many, false}};
  for (const auto& row : rows) {
    for (const Reader& reader : kReaders) {
      std::string what;
      const uint32_t status = Read(reader, Document(reader, u"", row.body, "UTF-8"), what);
      const std::string where = std::to_string(row.body.size()) + " reader " + std::to_string(&reader - kReaders);
      if (!row.refused || reader.parser != NameReader::MigrationSource) {
        EXPECT_THAT(what, testing::Not(testing::HasSubstr("too deep to migrate"))) << where;
        continue;
      }
      EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << where;
      EXPECT_THAT(what, testing::HasSubstr("elements too many and nested too deep to migrate, at element \"e\""))
          << where;
    }
  }
}

// Attribute names of one bucket of a document tree's pool that share a long prefix, a few to a tag, after enough others
// that the pool's buckets hold many names each: fewer of them than chance puts into a bucket, but the last of them, at
// the far end of the chain, used often.
TEST(ParserTables, RefuseNamesThatShareALongPrefixInAPool) {
  std::u16string body;
  for (size_t i = 0; i < 5000; ++i)
    body += std::u16string(i % 16 == 0 ? u"<f" : u"") + u" a" + ToUtf16(std::to_string(i)) + u"='1'" +
            (i % 16 == 15 ? u"/>" : u"");
  body += u"/>";
  std::mt19937 random(3);
  std::u16string name;
  for (size_t found = 0; found < 104;) {
    name.assign(200, u's');
    for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    if (ParserHash(name) % 257 != 0) continue;
    body += std::u16string(found % 8 == 0 ? u"<e" : u"") + u" " + name + u"='1'" + (found % 8 == 7 ? u"/>" : u"");
    ++found;
  }
  for (size_t use = 0; use < 2000; ++use) body += u"<e " + name + u"='1'/>";
  for (const Reader& reader : kReaders) {
    std::string what;
    const uint32_t status = Read(reader, Document(reader, u"", body, "UTF-8"), what);
    if (!reader.IsDom()) {
      EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << &reader - kReaders;
      continue;
    }
    EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << &reader - kReaders;
    EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"e\", line: 1")) << &reader - kReaders;
  }
}

// Xalan pools the values and texts of a document that it migrates; the tree is given each tag's attributes as one.
TEST(ParserTables, RefuseValuesOfOneHashInMigration) {
  const Reader& migrated = kReaders[1];
  std::u16string values;
  std::u16string texts;
  std::u16string numbered;
  for (size_t i = 0; i < 400; ++i) {
    values += u"<v\n a='" + SameHash(i) + u"'/>";
    texts += u"<t>" + SameHash(i) + u"</t>\n";
    if (i == 399) {  // The pool puts a new value at the end of its chain.
      for (size_t use = 0; use < 2000; ++use) {
        values += u"<v\n a='" + SameHash(i) + u"'/>";
        texts += u"<t>" + SameHash(i) + u"</t>\n";
      }
    }
    numbered += u"<v a='" + ToUtf16(std::to_string(i)) + u"'>" + ToUtf16(std::to_string(i)) + u"</v>";
  }
  const std::pair<std::u16string, std::string> refused[] = {{values, "element \"v\", line: "},
                                                            {texts, "element \"t\", line: "}};
  for (const auto& [body, refusal] : refused) {
    std::string what;
    EXPECT_EQ(Read(migrated, Document(migrated, u"", body, "UTF-8"), what), ZQ_MSG_XML_FAILURE);
    EXPECT_THAT(what, testing::HasSubstr("values that share one bucket of the parser's tables, at " + refusal));
  }
  std::string what;
  EXPECT_EQ(Read(migrated, Document(migrated, u"", numbered, "UTF-8"), what), 0U) << what;
}

// Prefixes declared on one element that crowd one bucket of the scanner's pool of prefixes, and the one at the far end
// of their chain, which the scanner looks up for each qualified element or attribute and each namespace declaration,
// used often: refused by the readers with namespaces, while random prefixes used alike are read. The empty prefix of a
// default namespace is the first in its bucket.
TEST(ParserTables, RefuseFarEndUsesOfACrowdedPrefix) {
  std::mt19937 random(13);
  const auto prefixes = [&random](bool crowded, size_t bucket) {
    std::vector<std::u16string> found;
    while (found.size() < 70) {  // The pool does not grow.
      std::u16string name = u"c";
      for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
      if (!crowded || ParserHash(name) % 109 == bucket) found.push_back(name);
    }
    return found;
  };
  const auto uses = [](const std::vector<std::u16string>& declared, std::u16string_view use) {
    std::u16string text = u"<d";
    for (const std::u16string& prefix : declared) text += u" xmlns:" + prefix + u"='urn:p'";
    text += u">";
    for (size_t i = 0; i < 6000; ++i) text += use;
    return text + u"</d>";
  };
  for (const bool crowded : {true, false}) {
    const std::vector<std::u16string> some = prefixes(crowded, 5);
    const std::u16string& farEnd = some.front();
    const std::tuple<std::u16string, std::string> shapes[] = {
        {uses(some, u"<" + farEnd + u":a/>"), ToLocal(farEnd) + ":a"},
        {uses(some, u"<e " + farEnd + u":a='1'/>"), "e"},
        {uses(some, u"<e xmlns:" + farEnd + u"='urn:p'/>"), "e"},
        {uses(prefixes(crowded, 0), u"<e xmlns='urn:p'/>"), "e"},
    };
    for (const auto& [body, element] : shapes) {
      for (const Reader& reader : kReaders) {
        std::string what;
        const uint32_t status = Read(reader, Document(reader, u"", body, "UTF-8"), what);
        if (!crowded || !reader.HasNamespaces()) {
          EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << &reader - kReaders;
          continue;
        }
        EXPECT_EQ(status, ZQ_MSG_XML_FAILURE) << &reader - kReaders;
        EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"" + element + "\", line: 1")) << &reader - kReaders;
      }
    }
  }
}

// Names as real documents number them, and random ones, up to the limit of distinct names, each used once: as
// elements, as attributes in tags of 256, and with a prefix. Each reader reads each document through, as it reads a
// document of the same shape with two of its names.
TEST(ParserTables, ReadNumberedAndRandomNames) {
  const auto numbered = [](const std::string& before, const std::string& after, size_t from) {
    std::vector<std::u16string> names;
    for (size_t i = from; names.size() < 9980; ++i) names.push_back(ToUtf16(before + std::to_string(i) + after));
    return names;
  };
  // Numbered names that alternate among a few endings: col1_a col1_b col2_a ...
  const auto alternating = [](const std::string& before, std::string_view endings) {
    std::vector<std::u16string> names;
    for (size_t i = 0; names.size() < 9980; ++i) {
      names.push_back(ToUtf16(before + std::to_string(1 + i / endings.size()) + "_" + endings[i % endings.size()]));
    }
    return names;
  };
  std::mt19937 random(11);
  std::vector<std::u16string> randomNames;
  std::set<std::u16string> taken;
  while (randomNames.size() < 9980) {
    std::u16string name(1, static_cast<char16_t>(u'a' + random() % 26));
    for (size_t length = 1 + random() % 40; name.size() < length;) name += static_cast<char16_t>(u'a' + random() % 26);
    if (taken.insert(name).second) randomNames.push_back(name);
  }
  std::vector<std::u16string> sharing1000;
  while (sharing1000.size() < 9980) {
    std::u16string name(1000, u's');
    for (int k = 0; k < 15; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    sharing1000.push_back(std::move(name));
  }
  const struct {
    std::vector<std::u16string> names;
    bool asAttributes;
  } families[] = {
      {numbered("field", "", 1), true},
      {numbered("item_", "", 1000), true},
      {numbered("n", "", 0), true},
      {numbered("Field_", "_value", 0), true},
      {numbered("ns:f", "", 0), true},
      {numbered("x", "y", 1), true},
      {numbered("item_0", "_", 1000), true},
      {numbered("customer_attr_", "Q", 1), true},
      {numbered("f", "_id", 1000), true},
      {numbered("col", "_id_", 1), true},
      {numbered("com_example_service_request_parameter_", "", 1), true},
      {alternating("col", "ab"), true},
      {alternating("field", "ef"), true},
      {alternating("q", "abc"), true},
      {alternating("opt", "xyz"), true},
      {sharing1000, false},
      {randomNames, true},
  };
  for (const auto& family : families) {
    const std::vector<std::u16string> two(family.names.begin(), family.names.begin() + 2);
    const auto attributes = [](const std::vector<std::u16string>& names) {
      std::u16string text;
      for (size_t i = 0; i < names.size(); ++i) {
        text += (i % 256 == 0 ? u"<e " : u" ") + names[i] + u"='1'" + (i % 256 == 255 ? u"/>" : u"");
      }
      return text + (names.size() % 256 == 0 ? u"" : u"/>");
    };
    std::vector<std::pair<std::u16string, std::u16string>> bodies = {
        {Elements(family.names, family.names.size()), Elements(two, 2)}};
    if (family.asAttributes) bodies.emplace_back(attributes(family.names), attributes(two));
    for (const auto& [body, twin] : bodies) {
      for (const Reader& reader : kReaders) {
        const auto declared = [&reader](const std::u16string& text) {
          return Document(reader, u"", u"<ns:w xmlns:ns='urn:n'>" + text + u"</ns:w>", "UTF-8");
        };
        std::string what;
        std::string twinWhat;
        const std::string where = ToLocal(family.names.front()) + " reader " + std::to_string(&reader - kReaders);
        EXPECT_EQ(Read(reader, declared(body), what), Read(reader, declared(twin), twinWhat)) << where << ": " << what;
        EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << where;
      }
    }
  }
}

}  // namespace
}  // namespace zqxml::test
