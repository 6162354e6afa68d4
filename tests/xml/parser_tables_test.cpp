#include "xml/parser_tables.h"

#include <cstdio>
#include <functional>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <xalanc/Include/STLHelper.hpp>
#include <xercesc/util/XMLString.hpp>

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

// Every reader of outside documents, with what it needs around a document's body. The version-7 one is migrated. Only
// text without zeros can be mapped.
struct Reader {
  std::u16string_view before;
  std::u16string_view after;
  std::function<void(const std::string&)> read;
};

const Reader kReaders[] = {
    {u"<root><formData zqDocVersion='12' xmlns='urn:tamrix:schemas:zqs'><dataBlock>", u"</dataBlock></formData></root>",
     [](const std::string& bytes) { ParsedDefinitions parsed(FileInput(bytes)); }},
    {u"<root><formData zqDocVersion='7' xmlns='urn:tamrix:schemas:zqs'><dataBlock>", u"</dataBlock></formData></root>",
     [](const std::string& bytes) { ParsedDefinitions parsed(FileInput(bytes)); }},
    {u"<root>", u"</root>", [](const std::string& bytes) { ListObjects(FileInput(bytes)); }},
    {u"<root>", u"</root>",
     [](const std::string& bytes) {
       const ZQXMLInputDoc in = FileInput(bytes);
       CallArguments arguments;
       Check([&](ZQStatusList* status) { return kCreate.pull(&in, arguments, status); });
     }},
    {u"<root>", u"</root>", [](const std::string& text) { MapForCreate(text, ReadData("mapped/order_input.xml")); }},
    {u"<root>", u"</root>", [](const std::string& text) { MapForCreate(ReadData("mapped/order_mapping.xml"), text); }},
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

// The first of the names that the tables refuse, placed each in turn.
size_t FirstRefused(const std::vector<std::u16string>& names, bool inOneTag) {
  ParserTables tables;
  tables.StartTag();
  for (size_t i = 0; i < names.size(); ++i) {
    if (!(inOneTag ? tables.PlaceAttribute(names[i]) : true) || !tables.PlaceName(names[i])) return i;
  }
  return names.size();
}

// Processing instructions before the document element, or attributes of one tag, each on a line of its own. The names
// are in characters that the encodings have in common; in windows-1252, characters that only it has at those bytes.
TEST(ParserTables, RefuseNamesOfOneHashInEveryReaderAndEncoding) {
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
    std::vector<std::u16string> names;
    std::u16string targets;
    std::u16string attributes;
    for (size_t i = 0; i < 40; ++i) {
      names.push_back(SameHash(i, row.one, row.other));
      targets += u"<?" + names.back() + u"?>\n";
      attributes += u"\n " + names.back() + u"='1'";
    }
    const size_t target = FirstRefused(names, false);
    const size_t attribute = FirstRefused(names, true);
    ASSERT_LT(target, names.size());
    const std::u16string head =
        u"<?xml version='" + ToUtf16(row.version) + u"' encoding='" + ToUtf16(row.encoding) + u"'?>\n";
    const std::pair<std::u16string, std::string> shapes[] = {
        {targets + u"<a/>",
         "processing instruction \"" + ToLocal(names[target]) + "\", line: " + std::to_string(2 + target)},
        {u"<a" + attributes + u"/>", "element \"a\", line: " + std::to_string(3 + attribute)},
    };
    for (const auto& [body, refusal] : shapes) {
      for (const Reader& reader : kReaders) {
        const std::string where =
            std::string(row.encoding) + " " + row.version + " reader " + std::to_string(&reader - kReaders);
        const std::string document = Document(reader, head, body, row.encoding);
        if (!CanRead(reader, document)) continue;
        std::string what;
        EXPECT_EQ(Read(reader, document, what), ZQ_MSG_XML_FAILURE) << where;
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

// Names that crowd only the table of elements, at the size that it has grown to after the numbered names: each crowd
// looks for the first name that the table refuses, which every reader must refuse too. Lookups walk too far when many
// names that share nothing fill one bucket, when fewer share a long prefix, or when every name is used alike and the
// average lookup walks too far; and numbered names that end in the same two characters gather in few buckets of the
// largest table.
TEST(ParserTables, RefuseElementsThatCrowdTheTableInEveryReader) {
  const auto numbered = [](std::u16string_view format, size_t count) {
    std::vector<std::u16string> names;
    for (size_t i = 0; i < count; ++i) {
      std::u16string name(format);
      name.replace(name.find(u'#'), 1, ToUtf16(std::to_string(i)));
      names.push_back(std::move(name));
    }
    return names;
  };
  std::mt19937 random(5);
  const auto crowd = [&](std::u16string_view prefix, size_t buckets, size_t count) {
    std::vector<std::u16string> names;
    while (names.size() < count) {
      std::u16string name(prefix);
      for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
      if (ParserHash(name) % buckets == 0) names.push_back(name);
    }
    return names;
  };
  const std::u16string shared(70, u's');
  const struct {
    std::vector<std::u16string> first;
    std::vector<std::u16string> crowd;
  } shapes[] = {
      {numbered(u"n#", 400), crowd(u"c", 879, 200)},  // The table's size from 330 to 659 names.
      {numbered(u"n#", 400), crowd(shared, 879, 60)},
      {{}, crowd(u"c", 109, 80)},
      {{}, numbered(u"f#z9", 9990)},
  };
  for (const auto& shape : shapes) {
    std::vector<std::u16string> names = shape.first;
    names.insert(names.end(), shape.crowd.begin(), shape.crowd.end());
    for (const Reader& reader : kReaders) {
      // The reader's own elements come first, and count where every name is used alike.
      ParserTables tables;
      for (size_t at = 0; (at = reader.before.find(u'<', at)) != std::u16string_view::npos;) {
        const size_t end = reader.before.find_first_of(u" >", ++at);
        const std::u16string_view element = reader.before.substr(at, end - at);
        ASSERT_TRUE(tables.PlaceElement(element) && tables.PlaceName(element));
      }
      for (const auto& name : shape.first) ASSERT_TRUE(tables.PlaceElement(name) && tables.PlaceName(name));
      size_t refused = 0;
      while (refused < shape.crowd.size() && tables.PlaceElement(shape.crowd[refused]) &&
             tables.PlaceName(shape.crowd[refused])) {
        ++refused;
      }
      ASSERT_LT(refused, shape.crowd.size()) << ToLocal(shape.crowd.front());
      std::string what;
      EXPECT_EQ(Read(reader, Document(reader, u"", Elements(names, names.size() * 2), "UTF-8"), what),
                ZQ_MSG_XML_FAILURE)
          << &reader - kReaders;
      EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"" + ToLocal(shape.crowd[refused]) + "\", line: 1"))
          << &reader - kReaders;
    }
  }
}

// Attributes that crowd one tag, each met alone first: names that share a bucket only in the scanner's check of the
// tag's attributes, or many names that share a long prefix, which the DOM compares as it looks through the tag.
TEST(ParserTables, RefuseAttributesThatCrowdATag) {
  std::mt19937 random(9);
  const auto letters = [&random](std::u16string name) {
    for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    return name;
  };
  std::vector<std::u16string> oneBucket;
  while (oneBucket.size() < 40) {
    std::u16string name = letters(u"c");
    if (ParserHash(name) % 109 == 0) oneBucket.push_back(name);
  }
  std::vector<std::u16string> sharing;
  while (sharing.size() < 256) sharing.push_back(letters(std::u16string(100, u's')));
  for (const auto& names : {oneBucket, sharing}) {
    std::u16string alone;
    std::u16string together = u"<e";
    for (const std::u16string& name : names) {
      alone += u"<e " + name + u"='1'/>";
      together += u" " + name + u"='1'";
    }
    for (const Reader& reader : kReaders) {
      std::string what;
      EXPECT_EQ(Read(reader, Document(reader, u"", alone + together + u"/>", "UTF-8"), what), ZQ_MSG_XML_FAILURE)
          << &reader - kReaders;
      EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"e\", line: 1")) << &reader - kReaders;
    }
  }
}

// Attribute names of one bucket of the DOM's pool that share a long prefix, a few to a tag, after enough others that
// the pool's buckets hold many names each: fewer of them than chance puts into a bucket cost its lookups too much.
TEST(ParserTables, RefuseNamesThatShareALongPrefixInAPool) {
  std::u16string body;
  for (size_t i = 0; i < 5000; ++i)
    body += std::u16string(i % 16 == 0 ? u"<f" : u"") + u" a" + ToUtf16(std::to_string(i)) + u"='1'" +
            (i % 16 == 15 ? u"/>" : u"");
  body += u"/>";
  std::mt19937 random(3);
  for (size_t found = 0; found < 30;) {
    std::u16string name(200, u's');
    for (int k = 0; k < 8; ++k) name += static_cast<char16_t>(u'a' + random() % 26);
    if (ParserHash(name) % 257 != 0) continue;
    body += std::u16string(found % 8 == 0 ? u"<e" : u"") + u" " + name + u"='1'" + (found % 8 == 7 ? u"/>" : u"");
    ++found;
  }
  for (const Reader& reader : kReaders) {
    std::string what;
    EXPECT_EQ(Read(reader, Document(reader, u"", body, "UTF-8"), what), ZQ_MSG_XML_FAILURE) << &reader - kReaders;
    EXPECT_THAT(what, testing::HasSubstr(kCrowded + "element \"e\", line: 1")) << &reader - kReaders;
  }
}

// Xalan pools the values and texts of a document that it migrates; the tree is given each tag's attributes as one.
TEST(ParserTables, RefuseValuesOfOneHashInMigration) {
  const Reader& migrated = kReaders[1];
  std::u16string values;
  std::u16string texts;
  std::u16string numbered;
  for (size_t i = 0; i < 200; ++i) {
    values += u"<v\n a='" + SameHash(i) + u"'/>";
    texts += u"<t>" + SameHash(i) + u"</t>\n";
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

// Names as real documents number them, and random ones, up to the limit of distinct names: as elements, as attributes
// in tags of 256, and with a prefix. Each reader reads the whole document before it finds what it refuses, if anything.
TEST(ParserTables, ReadNumberedAndRandomNames) {
  const auto numbered = [](const char* format, size_t from) {
    std::vector<std::u16string> names;
    for (size_t i = from; names.size() < 9980; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, format, i);
      names.push_back(ToUtf16(name));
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
  // Names that end alike after the number gather in few buckets of the largest table of elements, and cost its
  // lookups more than chance would make them cost, but not too much.
  const std::vector<std::u16string> families[] = {numbered("field%zu", 1),
                                                  numbered("item_%04zu", 1),
                                                  numbered("n%zu", 0),
                                                  numbered("Field_%zu_value", 0),
                                                  numbered("ns:f%zu", 0),
                                                  numbered("x%zuy", 1),
                                                  numbered("item_%05zu_", 0),
                                                  numbered("customer_attr_%zuQ", 1),
                                                  numbered("f%zu_id", 1000),
                                                  numbered("col%zu_id_", 1),
                                                  randomNames};
  for (const auto& names : families) {
    std::u16string attributes;
    for (size_t i = 0; i < names.size(); ++i) {
      attributes += (i % 256 == 0 ? u"<e " : u" ") + names[i] + u"='1'" + (i % 256 == 255 ? u"/>" : u"");
    }
    for (const std::u16string& body : {Elements(names, names.size()), attributes + u"/>"}) {
      for (const Reader& reader : kReaders) {
        std::string what;
        const std::u16string declared = u"<ns:w xmlns:ns='urn:n'>" + body + u"</ns:w>";
        Read(reader, Document(reader, u"", declared, "UTF-8"), what);
        EXPECT_THAT(what, testing::Not(testing::HasSubstr(kCrowded))) << ToLocal(names.front());
      }
    }
  }
}

}  // namespace
}  // namespace zqxml::test
