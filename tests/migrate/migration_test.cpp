/*
 * Takes documents as text through UpgradeDocument, which returns the newer form, and
 * DowngradeDocument, which rewrites a string in place. Most expectations come from Change records
 * that hold an element's content in both forms and the newest version with the older one; Object
 * wraps the content in its path and adds the namespaces that make it count as an object
 * definition. The remaining tests pin down what must pass unchanged, what is refused, and what is
 * left after a failure.
 */
#include "migrate/migration.h"

#include <gtest/gtest.h>

#include "support/documents.h"
#include "support/failures.h"
#include "support/surroundings.h"
#include "xml/guard/shape_guard.h"
#include "xml/sources/input_source.h"

namespace zqxml::test {
namespace {

const std::string kNamespaces =
    R"( xmlns="urn:tamrix:schemas:zqs" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";

// As Nest, with the namespaces of an object element on the outermost.
std::string Object(std::string_view path, const std::string& content) {
  std::string text = Nest(path, content);
  // The first space, slash or bracket ends the outermost name, so the namespaces come before its
  // other attributes: <filter a=""> becomes <filter xmlns=... a="">.
  return text.insert(text.find_first_of(" />"), kNamespaces);
}

class Migration : public testing::Test {
 protected:
  static std::string Up(uint32_t version, const std::string& text) {
    return UpgradeDocument(version, *MakeMemorySource(text));
  }

  static std::string Down(uint32_t version, const std::string& text) {
    ZQGNString document;
    // The string is changed in place, so the result is read from the same object.
    DowngradeDocument(version, document.Append(text));
    return std::string(document.GetString());
  }
};

// Both forms are the content of the innermost element of path. An empty one stands for an element
// without content.
struct Change {
  uint32_t version;  // The newest version that has the older form.
  std::string path;
  std::string older;
  std::string newer;
};

const std::string kSamples = "<sampleServer/><sampleForm/>";
const std::string kQueryMenu = R"(menu xsi:type="queryMenu")";
const std::string kTableLimits = R"(fields/field/definition xsi:type="table"/limits)";
const std::string kErrorHandler = "<errorHandlerOptions>1</errorHandlerOptions><errorHandlerName>h</errorHandlerName>";
const std::string kServiceAction = "<action><svcAction/></action>";

// Changes that Up makes and Down takes back exactly. Both tests use them, so a new entry has to
// hold in both directions.
std::vector<Change> ChangesBothWays() {
  std::vector<Change> changes = {
      {7, kQueryMenu, "<a/>", "<a/>" + kSamples},
      {7, "form/" + kTableLimits, "<a/>", "<a/>" + kSamples},
      {8, "filter/ifActions/action/notify", "<a/>", "<a/><bcc/><cc/>"},
  };
  for (const std::string object : {"activeLink", "filter", "escalation"}) {
    for (const char* branch : {"/ifActions/action", "/elseActions/action"}) {
      // The attribute shows that the list is moved into its new parent as it is.
      const std::string set = R"(<setFieldList n="1"><a/></setFieldList>)";
      const std::string push = "<pushFieldList><a/></pushFieldList>";
      changes.push_back({7, object + branch, set, Nest("setFields", set + kSamples)});
      changes.push_back({7, object + branch, push, Nest("pushFields", push + kSamples)});
      changes.push_back({7, object + branch + "/callGuide", "<a/>", "<a/><sampleServer/><sampleGuide/>"});
    }
  }
  return changes;
}

// A change for version 7 must reach documents of versions 0 and 7 and leave those of 8, 9 and 11
// as they are. The notify change still applies at 8 and stops at 9.
TEST_F(Migration, UpAddsWhatEachVersionLacksAndOnlyOnce) {
  for (const Change& change : ChangesBothWays()) {
    const std::string older = Object(change.path, change.older);
    const std::string newer = Object(change.path, change.newer);
    for (const uint32_t version : {0U, 7U, 8U, 9U, 11U}) {
      EXPECT_EQ(Up(version, older), version <= change.version ? newer : older) << version;
    }
    // The stated version alone must not lead to a second addition: content in the newer form stays
    // the same at version 7.
    EXPECT_EQ(Up(7, newer), newer);
    // Two objects under one root are both upgraded.
    EXPECT_EQ(Up(7, Nest("root", older + older)), Nest("root", newer + newer));
  }
}

TEST_F(Migration, DownRemovesWhatEachVersionLacks) {
  // Elements that are simply dropped on the way down. The limit depends on the object: the error
  // handler of an active link goes up to version 10, that of a filter only up to 9.
  std::vector<Change> changes = {
      {10, "activeLink", "<a/>", kErrorHandler + "<a/>"},
      {9, "filter", "<a/>", kErrorHandler + "<a/>"},
      {10, "distributedPool", "", "<polling>true</polling><pollingInterval>5</pollingInterval>"},
      {7, "form", "<audit/>", "<archive><a/></archive><audit/>"},
      {7, "activeLink/elseActions/action/changeField", "<a/>", "<option>1</option><a/>"},
  };
  // Only the action that holds svcAction goes; its neighbour stays. In an escalation it is the
  // sole action, and the emptied branch remains as an element.
  for (const std::string branch : {"/ifActions", "/elseActions"}) {
    const std::string other = "<action><sql/></action>";
    changes.push_back({10, "filter" + branch, other, kServiceAction + other});
    changes.push_back({10, "escalation" + branch, "", kServiceAction});
    changes.push_back({9, "activeLink" + branch, other, other + kServiceAction});
  }
  for (const Change& change : ChangesBothWays()) changes.push_back(change);

  for (const Change& change : changes) {
    const std::string older = Object(change.path, change.older);
    const std::string newer = Object(change.path, change.newer);
    // Version 10 is the last limit in the list, so 11 and the largest number must change nothing.
    for (const uint32_t version : {0U, 7U, 8U, 9U, 10U, 11U, UINT32_MAX}) {
      EXPECT_EQ(Down(version, newer), version <= change.version ? older : newer) << version;
    }
  }
}

TEST_F(Migration, LeavesLookalikesAlone) {
  // Names known from the changes above, but in another branch, menu type or parent, in form data,
  // in no namespace or in a foreign one. Version 7 is old enough for all those changes, so only
  // the place can keep these elements as they are.
  for (const std::string& text : {
           Object("filter/elseActions/action/notify", "<cc>x</cc>"),
           Object("escalation/ifActions/action/notify", "<cc>x</cc>"),
           Object(R"(menu xsi:type="sqlMenu")", "<sampleForm/>"),
           Object(R"(field/definition xsi:type="table"/limits)", "<sampleForm/>"),
           Object("formData/dataBlock/action", "<setFieldList/><setFields/><callGuide/><svcAction/>"),
           Nest("filter/ifActions/action", "<setFieldList/><setFields/><svcAction/>"),  // in no namespace
           Nest(R"(p:filter xmlns:p="urn:other"/p:ifActions/p:action)", R"(<p:callGuide xml:lang="de"/>)"),
       }) {
    EXPECT_EQ(Up(7, text), text);
    EXPECT_EQ(Down(7, text), text);
  }
}

TEST_F(Migration, KeepsEveryCharacterOfTextsAndAttributes) {
  for (const std::string& text : {
           std::string(" "), std::string("\n\t \n"), std::string(" &#xD;\n"), std::string("&lt;&amp;&gt;&quot;']]&gt;"),
           std::string("&#xF8E0;&#xF8FE;"), std::string("é€\u0085\u2028"),
           "x" + Repeat("𝄞", 40000),  // Surrogate pairs that straddle any buffer of even size.
       }) {
    // Tab, line feed and carriage return must be written as references again. As plain characters
    // in an attribute they would become spaces when the result is parsed.
    const std::string document = Object(R"(filter a="&#x9;&#xA;&#xD;&quot;&lt;&#xF8E1;𝄞"/helpText)", text);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text, which has about
    // 160000 bytes in the longest case.
    EXPECT_TRUE(Up(7, document) == document) << text.substr(0, 40);
    EXPECT_TRUE(Down(7, document) == document) << text.substr(0, 40);
  }
  // Comments and processing instructions are dropped, and a CDATA section becomes escaped text.
  // The white space around them stays, hence the two spaces before the character.
  EXPECT_EQ(Up(11, "<a> <!-- c --> <![CDATA[<]]><?p i?> </a>"), "<a>  &lt; </a>");
}

// Captured form data is handed out as a document of its own, so it needs even the declarations that repeat.
TEST_F(Migration, KeepsAttributesInOrderAsManyAsAreAllowed) {
  std::string attributes = R"( z="1" packed="2")" + kNamespaces;
  // Counting starts at 4 because z, packed and the two namespace declarations are there already,
  // so the element ends up with exactly the allowed number.
  for (size_t i = 4; i < kMaxAttributesPerElement; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  const std::string document = Object("formData/dataBlock", "<a" + attributes + ">" + Repeat("<b/>", 2000) + "</a>");
  EXPECT_TRUE(Up(7, document) == document);
}

TEST_F(Migration, DownKeepsTheLayoutWithoutBlankLines) {
  const std::string start = "\t<form" + kNamespaces + " zqDocVersion=\"7\">\n";
  // A removed element takes its line along, whether it stands in the middle or at the end.
  EXPECT_EQ(Down(7, start + "\t\t<a/>\n\t\t<archive/>\n\t\t<b/>\n\t\t<archive/>\n\t</form>\n"),
            start + "\t\t<a/>\n\t\t<b/>\n\t</form>\n");
}

TEST_F(Migration, DownStaysInTheProcessCodeSetAndUpGivesUtf8) {
  if (!InChildProcess({kWindowsLocale})) return;
  const std::string local = Object(R"(filter a="&#xF8E0;")", "\xE9\x80&#xF8E1;");
  // Characters that the code set lacks stay references, next to the unchanged local bytes.
  EXPECT_EQ(Down(7, local), local);
  // The encoding that the document declares decides how its bytes are read. The result is UTF-8,
  // so the reference becomes the character itself, and the declaration is gone.
  EXPECT_EQ(Up(7, "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9&#x4E2D;</a>"), "<a>é中</a>");
}

TEST_F(Migration, RefusesBadInputSilentlyAndGoesOn) {
  const TemporaryDirectory directory;
  // The file exists, so the document that names it as an entity is not refused merely because a
  // file is missing.
  WriteFile(directory / "secret", "secret");
  const auto nested = [](size_t depth) { return Repeat("<a>", depth) + "x" + Repeat("</a>", depth); };

  testing::internal::CaptureStderr();
  for (const std::string& text : {
           std::string(),
           std::string("<a><b></a>"),
           std::string("<a xsi:type='undeclared'/>"),
           "<!DOCTYPE a [<!ENTITY e SYSTEM '" + directory / "secret" + "'>]><a>&e;</a>",
           nested(513),
           nested(100000),
       }) {
    // A nesting of 513 is one too many, and 100000 levels must end in the same error rather than
    // use up the stack.
    EXPECT_EQ(ThrownNumber([&] { Up(7, text); }), ZQ_MSG_XML_FAILURE) << text.substr(0, 40);
    EXPECT_EQ(ThrownNumber([&] { Down(7, text); }), ZQ_MSG_XML_FAILURE) << text.substr(0, 40);
  }
  // The deepest nesting allowed still works after the failures, and nothing was printed on the
  // way.
  EXPECT_EQ(Up(7, nested(512)), nested(512));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Migration, UpReadsFilesAndFollowsNoStylesheetInstruction) {
  const TemporaryDirectory directory;
  const std::string path = directory / "old.xml";
  const ZQXMLInputDoc file = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
  // The file does not exist yet, which is reported like any other XML failure.
  EXPECT_EQ(ThrownNumber([&] { UpgradeDocument(7, *MakeInputSource(&file)); }), ZQ_MSG_XML_FAILURE);

  // No other.xsl is written, so following the instruction could not succeed. The instruction is
  // also missing from the result.
  WriteFile(path, "<?xml-stylesheet type='text/xsl' href='other.xsl'?>" + Object(kQueryMenu, ""));
  EXPECT_EQ(UpgradeDocument(7, *MakeInputSource(&file)), Object(kQueryMenu, kSamples));
}

TEST_F(Migration, SurvivesLackOfMemory) {
  const std::string older = Object(kQueryMenu, "<a>&amp;</a>");
  const std::string newer = Object(kQueryMenu, "<a>&amp;</a>" + kSamples);
  FailEachAllocation([&](FailingAllocation& failure) {
    ZQGNString document;
    document.Append(newer);
    try {
      // Only the downgrade runs with failing allocations; the document is prepared before.
      failure.During([&] { DowngradeDocument(7, document); });
      // Without an exception no allocation may have failed, so a failure that was swallowed shows
      // up here.
      EXPECT_FALSE(failure.Happened());
    } catch (const std::bad_alloc&) {
      // After a failure the document still has its former text, and a second attempt on it
      // succeeds.
      EXPECT_EQ(document.GetString(), newer);
      DowngradeDocument(7, document);
    }
    EXPECT_EQ(document.GetString(), older);
  });
}

}  // namespace
}  // namespace zqxml::test
