/*
 * Reads the same input through the SAX reader and through the DOM parser, and expects both to end
 * with the same failure number. Parse makes that comparison, and the tests of doctypes and of
 * unreadable input check the number it returns and the text left in the status. The other tests go
 * to one parser directly: one checks how text is joined around comments, CDATA and child elements,
 * the other when a SAX reader still counts as new.
 */
#include "xml/parsers.h"

#include <gmock/gmock.h>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "api/catch_ladder.h"
#include "support/documents.h"
#include "support/status.h"
#include "xml/dom.h"
#include "xml/sources/input_source.h"

namespace zqxml::test {
namespace {

// Runs both kinds of parser, which must agree, and gives the failure's number.
uint32_t Parse(const ZQXMLInputDoc* input, Status& status) {
  // The SAX number is saved before the second run reuses the status, so what a caller later reads
  // from the status is the DOM run's text. Each run gets an input source of its own.
  Guarded(status, [&] { MakeSaxReader(Namespaces::Off)->parse(*MakeInputSource(input)); });
  const uint32_t saxNumber = status.Number();
  Guarded(status, [&] { ParseDom(*MakeInputSource(input), Namespaces::On); });
  EXPECT_EQ(status.Number(), saxNumber);
  return saxNumber;
}

TEST(Parsers, NeverOpenOrExpandWhatADoctypeNames) {
  const TemporaryDirectory directory;
  // Both files exist, so a refusal below cannot come from a missing file. Had either been read,
  // &e; would have expanded and the second check would fail.
  WriteFile(directory / "secret", "secret");
  WriteFile(directory / "entities.dtd", "<!ENTITY e 'from the DTD'>");
  const std::string doctypes[] = {
      "<!DOCTYPE a [<!ENTITY e 'inline'>]>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM '" + directory / "secret" + "'>]>",
      "<!DOCTYPE a SYSTEM '" + directory / "entities.dtd" + "'>",
      "<!DOCTYPE a [<!ENTITY % p SYSTEM '" + directory / "entities.dtd" + "'> %p;]>",
      // Beyond every limit on a document's shape: passed over all the same.
      "<!DOCTYPE a [<!ATTLIST a" + Repeat(" b CDATA '1'", 300) + ">" +
          [] {
            // The bound is inclusive: this declares 10001 entities, e0 to e10000, and none named
            // plain e.
            std::string entities;
            for (int i = 0; i <= 10000; ++i) entities += "<!ENTITY e" + std::to_string(i) + " 'x'>";
            return entities;
          }() +
          "]>",
  };
  for (const std::string& doctype : doctypes) {
    Status status;
    // XML predefines &amp;, so this document needs nothing from its doctype and must parse; the
    // one using &e; must fail even where the entity is declared inline.
    const std::string unused = doctype + "<a>&amp;</a>";
    const std::string used = doctype + "<a>&e;</a>";
    ZQXMLInputDoc input = MemoryInput(unused);
    EXPECT_EQ(Parse(&input, status), 0U) << status.Describe();
    input = MemoryInput(used);
    EXPECT_EQ(Parse(&input, status), ZQ_MSG_XML_FAILURE) << doctype;
  }
}

TEST(Parsers, ReportWhatTheyCannotRead) {
  const TemporaryDirectory directory;
  // As a URL, %41 would decode to A; given as a file name, it must be taken literally, along with
  // the space and the non-ASCII letter.
  const std::string file = directory / "döc %41.xml";
  const std::string plainFile = directory / "doc.xml";
  const std::string url = "file://" + plainFile;
  WriteFile(file, "<a/>");
  WriteFile(plainFile, "<a/>");
  const struct {
    ZQXMLInputDoc input;
    uint32_t number;
    const char* text;
  } cases[] = {
      {{ZQ_DOC_FILE, {file.c_str()}}, 0, ""},
      {{ZQ_DOC_URL, {url.c_str()}}, 0, ""},
      {{ZQ_DOC_URL, {plainFile.c_str()}}, 0, ""},
      {{ZQ_DOC_FILE, {url.c_str()}}, ZQ_MSG_CANNOT_OPEN_INPUT, "doc.xml"},
      {{ZQ_DOC_FILE, {"/"}}, ZQ_MSG_XML_FAILURE, ""},
      {{ZQ_DOC_MEMORY, {"<a>\n<b></a>"}}, ZQ_MSG_XML_FAILURE, ", line: 2, column: 6"},
      {{ZQ_DOC_MEMORY, {"<a>\xFF</a>"}}, ZQ_MSG_XML_FAILURE, ""},
      {{ZQ_DOC_MEMORY, {""}}, ZQ_MSG_XML_FAILURE, ""},
      {{ZQ_DOC_MEMORY, {nullptr}}, ZQ_MSG_XML_FAILURE, ""},
      {{ZQ_DOC_DESCRIPTOR, {nullptr}}, ZQ_MSG_BAD_DOCUMENT_KIND, "4"},
  };
  Status status;
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(&c.input, status), c.number) << &c - cases << ": " << status.Describe();
    EXPECT_THAT(status.AppendedText(), testing::HasSubstr(c.text));
  }
  EXPECT_EQ(Parse(nullptr, status), ZQ_MSG_XML_FAILURE);
}

TEST(Dom, JoinsTextAcrossCommentsAndCData) {
  const DomDocument document =
      ParseDom(*MakeMemorySource("<a>1<!--x-->2<![CDATA[3]]>&#xF8E0;<b>x</b>4</a>"), Namespaces::Off);
  // U+F8E0 comes back as the control character 1, and the x inside <b> is left out. An octal
  // escape ends after three digits, so the 4 is a character of its own.
  EXPECT_EQ(JoinedText(*document->getDocumentElement()), "123\0014");
  EXPECT_EQ(JoinedText(*document->getDocumentElement(), TextExtent::BeforeFirstElement), "123\001");
}

// A reader is kept for the next document only where this one left it as new: its stack of open elements keeps a level
// for each that a document reached.
TEST(Parsers, LeaveAReaderAsNewOnlyAfterAShallowDocument) {
  const auto nested = [](size_t depth) {
    std::string text;
    for (size_t level = 0; level < depth; ++level) text += "<d>";
    for (size_t level = 0; level < depth; ++level) text += "</d>";
    return text;
  };
  const auto reader = MakeSaxReader(Namespaces::Off);
  xercesc::DefaultHandler handler;  // Without one, the scanner reports no elements.
  reader->setContentHandler(&handler);
  // One reader serves all three depths, so the shallow document must come first: after 257 levels
  // the reader no longer counts as new.
  for (const auto& [depth, asNew] : {std::pair{256, true}, std::pair{257, false}, std::pair{20000, false}}) {
    reader->parse(*MakeMemorySource(nested(depth)));
    EXPECT_EQ(ReadsAsNew(*reader), asNew) << depth;
  }
}

}  // namespace
}  // namespace zqxml::test
