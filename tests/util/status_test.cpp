/*
 * Checks the status list, meaning the order of its entries, the bound on appended text, a lack of
 * memory and freeing, and then the catalog that supplies the message texts. Passing a Status as a
 * pointer empties it first, so the test that builds up several entries works on the reference from
 * List() instead.
 */
#include "util/status.h"

#include <cstdlib>
#include <regex>
#include <span>

#include <gmock/gmock.h>

#include "support/documents.h"
#include "support/failures.h"
#include "support/status.h"

namespace zqxml::test {
namespace {

std::string TextOfMessage(uint32_t number) {
  Status status;
  AppendStatus(status, ZQ_STATUS_ERROR, static_cast<Message>(number));
  // The returned string takes its copy before status frees the entry.
  return status.List().entries[0].messageText;
}

TEST(StatusList, KeepsTheMostSevereAndNewestFirst) {
  Status status;
  ZQStatusList& list = status.List();
  EXPECT_EQ(AppendStatus(&list, ZQ_STATUS_WARNING, Message::XmlFailure, "w1"), ZQ_STATUS_WARNING);
  EXPECT_EQ(AppendStatus(&list, ZQ_STATUS_ERROR, Message::XmlFailure, "e1"), ZQ_STATUS_ERROR);
  // The result is the worst status in the list, not the one just added.
  EXPECT_EQ(AppendStatus(&list, ZQ_STATUS_WARNING, Message::XmlFailure, "w2"), ZQ_STATUS_ERROR);
  EXPECT_EQ(AppendStatus(&list, ZQ_STATUS_ERROR, Message::XmlFailure, "e2"), ZQ_STATUS_ERROR);
  std::string order;
  for (const ZQStatusEntry& entry : std::span(list.entries, list.count)) order += entry.appendedText;
  // w2 goes behind e1 but before the older w1, which gives e1 w2 w1; e2 then goes in front of them
  // all.
  EXPECT_EQ(order, "e2e1w2w1");
  // With no list to hold the warning, the call itself counts as an error.
  EXPECT_EQ(AppendStatus(nullptr, ZQ_STATUS_WARNING, Message::XmlFailure), ZQ_STATUS_ERROR);
}

TEST(StatusList, BoundsTheAppendedText) {
  Status status;
  AppendStatus(status, ZQ_STATUS_ERROR, Message::XmlFailure, "");
  EXPECT_EQ(status.List().entries[0].appendedText, nullptr);
  AppendStatus(status, ZQ_STATUS_ERROR, Message::XmlFailure, Repeat("a", 300));
  EXPECT_EQ(status.AppendedText(), Repeat("a", 255));
  AppendStatus(status, ZQ_STATUS_ERROR, Message::XmlFailure, Repeat("é", 150));
  // The limit is 255 bytes and é takes two in UTF-8. 127 of them fill 254 bytes, and half of the
  // next one must not be kept.
  EXPECT_EQ(status.AppendedText(), Repeat("é", 127));
}

TEST(StatusList, ReportsItsOwnLackOfMemory) {
  const uint64_t failures = FailEachAllocation([](FailingAllocation& failure) {
    Status status;
    const uint32_t result =
        failure.During([&] { return AppendStatus(status, ZQ_STATUS_ERROR, Message::NoMemory, "x"); });
    EXPECT_EQ(result, failure.Happened() ? ZQ_STATUS_FATAL : ZQ_STATUS_ERROR);
  });
  // One for each allocation that can fail within the call, so a change in how AppendStatus
  // allocates changes this number.
  EXPECT_EQ(failures, 3U);
}

TEST(StatusList, IsFreedWhateverTheCallerLeftInIt) {
  // Neither array is the list's to free: an emptied list owns nothing, whatever it points at.
  ZQStatusEntry callersOwn[2] = {};
  for (ZQStatusList list : {ZQStatusList{4, nullptr}, ZQStatusList{0, callersOwn}}) {
    FreeZQStatusList(&list, 0);
    EXPECT_EQ(list.count, 0U);
    EXPECT_EQ(list.entries, nullptr);
  }

  // This list lies on the heap itself, which goes with the 1 passed below; the lists on the stack
  // pass 0. Its two entries have null texts, which freeing must accept.
  auto* textless = static_cast<ZQStatusList*>(std::calloc(1, sizeof(ZQStatusList)));
  *textless = {2, static_cast<ZQStatusEntry*>(std::calloc(2, sizeof(ZQStatusEntry)))};
  FreeZQStatusList(textless, 1);
  FreeZQStatusList(nullptr, 1);
}

TEST(Catalog, HasATextForEveryPublicNumber) {
  const std::string header = ReadData("../../include/zqxml/messages.h");
  const std::regex definition(R"(ZQ_MSG_\w+ = (\d+))");
  std::sregex_iterator match(header.begin(), header.end(), definition);
  // If the header's layout stopped matching the pattern, the loop would check nothing and the test
  // would still pass.
  ASSERT_NE(match, std::sregex_iterator());
  for (; match != std::sregex_iterator(); ++match) {
    // The fallback text for an unknown number ends in that number, so the full stop tells a real
    // text from it.
    EXPECT_THAT(TextOfMessage(static_cast<uint32_t>(std::stoi(match->str(1)))), testing::EndsWith(".")) << match->str();
  }
}

TEST(Catalog, SaysWhenItLacksANumber) {
  EXPECT_EQ(TextOfMessage(77), "Message not in catalog; Message number = 77");
  for (const uint32_t silent : {0U, 8914U, 10000U}) EXPECT_EQ(TextOfMessage(silent), "");
}

}  // namespace
}  // namespace zqxml::test
