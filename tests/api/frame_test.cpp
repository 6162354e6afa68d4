#include <fcntl.h>

#include <gtest/gtest.h>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "api/catch_ladder.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/status.h"
#include "support/surroundings.h"
#include "util/file.h"
#include "xml/parsers.h"
#include "xml/tree.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)" + Repeat(" ", 29);

TEST(DocumentFrame, OnlyTheFlagOneWritesTheRoot) {
  MemoryOutput out;
  Status status;
  for (const uint8_t withRoot : std::initializer_list<uint8_t>{0, 1, 2}) {
    ASSERT_EQ(SetDocHeaderToXML(out, withRoot, status), ZQ_STATUS_OK);
    EXPECT_EQ(out.Text(), kDeclaration + (withRoot == 1 ? "\n<root>\n" : ""));
    ASSERT_EQ(SetDocFooterToXML(out, withRoot, status), ZQ_STATUS_OK);
    EXPECT_TRUE(out.WasDelivered());
    EXPECT_EQ(out.Text(), withRoot == 1 ? "</root>\n" : "");
  }
}

TEST(DocumentFrame, FilesAndDescriptorsAccumulate) {
  const TemporaryDirectory directory;
  const std::string path = directory / "out.xml";
  Status status;
  ZQXMLOutputDoc byName = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
  ASSERT_EQ(SetDocHeaderToXML(&byName, 1, status), ZQ_STATUS_OK);
  ASSERT_EQ(SetDocFooterToXML(&byName, 1, status), ZQ_STATUS_OK);
  const File file(path.c_str(), O_WRONLY | O_APPEND);
  ZQXMLOutputDoc byDescriptor = {.docType = ZQ_DOC_DESCRIPTOR, .descriptor = file.Descriptor()};
  ASSERT_EQ(SetDocFooterToXML(&byDescriptor, 1, status), ZQ_STATUS_OK);
  EXPECT_EQ(ReadFile(path), kDeclaration + "\n<root>\n</root>\n</root>\n");
}

TEST(DocumentFrame, FailedDeliveryIsReported) {
  const File fullDevice("/dev/full", O_WRONLY);
  ASSERT_TRUE(fullDevice.IsOpen());
  std::pair<ZQXMLOutputDoc, uint32_t> cases[] = {
      {{.docType = ZQ_DOC_URL}, ZQ_MSG_BAD_DOCUMENT_KIND},
      {{.docType = ZQ_DOC_FILE}, ZQ_MSG_CANNOT_OPEN_OUTPUT},
      {{.docType = ZQ_DOC_FILE, .fileName = "/no/such/directory/out.xml"}, ZQ_MSG_CANNOT_OPEN_OUTPUT},
      {{.docType = ZQ_DOC_FILE, .fileName = "/dev/full"}, ZQ_MSG_WRITE_FAILED},
      {{.docType = ZQ_DOC_DESCRIPTOR, .descriptor = fullDevice.Descriptor()}, ZQ_MSG_WRITE_FAILED},
      {{.docType = ZQ_DOC_DESCRIPTOR, .descriptor = -1}, ZQ_MSG_WRITE_FAILED},
  };
  Status status;
  for (auto& [out, number] : cases) {
    EXPECT_EQ(SetDocHeaderToXML(&out, 1, status), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.Number(), number);
  }
  EXPECT_EQ(SetDocFooterToXML(nullptr, 1, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_BAD_DOCUMENT_KIND);
}

TEST(CatchLadder, TurnsEveryExceptionIntoOneEntry) {
  const struct {
    void (*work)();
    uint32_t number;
    const char* text;
  } cases[] = {
      {[] {
         throw ZQXMLException(Message::ElementNotAllowed, "vui", Position{3, 17});
       },
       8941, "vui, line: 3, column 17"},
      {[] { throw ZQXMLException(Message::ElementNotAllowed, "vui", std::nullopt); }, 8941, ""},
      {[] { throw ZQXMLException::AboutElement(Message::UndeclaredElement, "a"); }, 8962, "<a>"},
      {[] { throw std::bad_alloc(); }, 300, ""},
      {[] { throw xercesc::OutOfMemoryException(); }, 300, ""},
      {[] { throw xercesc::DOMException(xercesc::DOMException::NAMESPACE_ERR); }, 8940,
       "DOMCode: Namespace error; attempt is made to create or change an object in a way which is incorrect with "
       "respect to namespaces"},
      {[] { throw 1; }, 8940, ""},
  };
  for (const auto& c : cases) {
    Status status;
    EXPECT_EQ(Guarded(status, c.work), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.List().count, 1U);
    EXPECT_EQ(status.Number(), c.number);
    EXPECT_EQ(status.AppendedText(), c.text);
  }
}

TEST(Initialisation, MustComeFirst) {
  if (!InChildProcess({kUninitialised})) return;
  EXPECT_EQ(ThrownNumber([] { MakeSaxReader(Namespaces::Off); }), ZQ_MSG_NOT_INITIALISED);
  EXPECT_EQ(ThrownNumber([] { Tree(); }), ZQ_MSG_NOT_INITIALISED);
  Status status;
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_OK);
  EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_OK);
  EXPECT_EQ(ThrownNumber([] { MakeSaxReader(Namespaces::Off); }), 0U);
}

TEST(Initialisation, AFailedStartIsReportedEveryTime) {
  if (!InChildProcess({kUninitialised})) return;
  static struct : xercesc::MemoryManager {
    bool exhausted = false;
    MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t size) override {
      return exhausted ? throw xercesc::OutOfMemoryException() : std::malloc(size);
    }
    void deallocate(void* block) override { std::free(block); }
  } memory;
  xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &memory);

  Status status;
  for (const bool exhausted : {true, false}) {
    memory.exhausted = exhausted;
    EXPECT_EQ(InitXMLParser(status), ZQ_STATUS_ERROR);
    EXPECT_EQ(status.Number(), ZQ_MSG_NOT_INITIALISED);
  }
}

}  // namespace
}  // namespace zqxml::test
