// Which objects reach the stream or the list, and how they are found again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"
#include "zqutl/bounded_copy.h"

namespace zqxml::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns the new item so that a caller can add sub names to it. Do that before selecting the next
// one, as a list that grows may move its items.
ZQStructItem& Select(ZQStructItemList& selection, ZQParsedObjectType type, std::string_view name) {
  ZQStructItem& item = AppendItem(selection);
  item.objectType = type;
  CopyBounded(item.name, name);
  return item;
}

TEST(Selection, KeepsWhatItNamesItsApplicationsAndLockBlocks) {
  Owned<ZQStructItemList> selection;
  Parsed parsed;
  // An empty selection restricts nothing, so this count is that of the whole document.
  ASSERT_EQ(parsed.Parse(AllObjects(), &*selection), 0);
  EXPECT_EQ(parsed.items->count, 13);

  // None of these names Ticket or Lock. Ticket is kept through its application, the lock block
  // without being selected, and the filter entry matches nothing, which is no error.
  Select(*selection, ZQ_OBJECT_MENU, "Colours");
  Select(*selection, ZQ_OBJECT_FILTER, "Nightly");
  Select(*selection, ZQ_OBJECT_APPLICATION, "Help Desk");
  ASSERT_EQ(parsed.Parse(AllObjects(), &*selection), 0);
  EXPECT_THAT(parsed.ParsedNames(), ElementsAre("Help Desk/Ticket", "/Colours", "Locked/Lock"));
  EXPECT_EQ(parsed.Form("Ticket")->fields.count, 1);
}

TEST(Selection, ChecksAnUnwantedObjectOnlyInPart) {
  Owned<ZQStructItemList> selection;
  // The selected name and the unwanted one differ in length alone, 254 against 255 characters, so
  // a comparison that stopped early would keep the object.
  Select(*selection, ZQ_OBJECT_FILTER, Repeat("n", 254));
  const std::string unwanted = Nest("filterName", Repeat("n", 255));
  // Once its name turns an object down, some content goes unchecked, even an unknown element or a
  // bad keyword inside it. The last three rows show what is still refused: unknown actions, a
  // nested object and a field's bad entry mode.
  const std::pair<std::string, uint32_t> cases[] = {
      {Nest("filter", unwanted + "<other><enabled>?</enabled></other>"), 0},
      {Nest("menu xsi:type='fileMenu'", "<menuName/><fileName other=''/>"), 0},
      {Nest("formData", "<formName/><dataBlock><formData/></dataBlock>"), 0},
      {Nest("formData", "<dataBlock><a/></dataBlock><formName/>"), 0},
      {Nest("filter", unwanted + Nest("ifActions/other")), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {Nest("filter", unwanted + "<filter/>"), ZQ_MSG_ELEMENT_NOT_ALLOWED},
      {Nest("field", "<fieldName/><entryMode>?</entryMode>"), ZQ_MSG_BAD_KEYWORD},
  };
  Parsed parsed;
  for (const auto& [object, number] : cases) {
    EXPECT_EQ(parsed.Parse(Nest("root", object), &*selection), number) << object;
    EXPECT_EQ(parsed.stream.first, nullptr) << object;
  }

  // A document that is itself the unwanted object parses well, yet leaves one entry with type 0
  // and no name.
  ASSERT_EQ(parsed.Parse(Nest("filter", unwanted), &*selection), 0);
  EXPECT_EQ(ShowEach(*parsed.items, [](const auto& item) { return Show(item.objectType, item.name); }), "[0 ]");
  // A missing name differs from an empty one: the empty menuName above was turned down, while this
  // filter is kept.
  ASSERT_EQ(parsed.Parse("<root><filter/></root>", &*selection), 0);
  EXPECT_THAT(parsed.ParsedNames(), ElementsAre("/")) << "without a name there is nothing to turn down";
}

TEST(Selection, PrunesTheViewsOfAVui) {
  const auto kept = [](std::initializer_list<const char*> viewNames) {
    Owned<ZQStructItemList> selection;
    ZQStructItem& item = Select(*selection, ZQ_OBJECT_VUI, "Ticket");
    for (const char* name : viewNames) CopyBounded(AppendItem(item.subNames), name);
    // A second entry for the same VUI. The expected views show that the first entry decides: with
    // no sub names it keeps views 1 to 3, and with "Phone" and "Web" it keeps 2 and 3, without
    // adding "Main".
    CopyBounded(AppendItem(Select(*selection, ZQ_OBJECT_VUI, "Ticket").subNames), "Main");

    Parsed parsed;
    EXPECT_EQ(parsed.Parse(AllObjects(), &*selection), 0);
    const auto vui = parsed.Vui("Ticket");
    const auto viewId = [](const auto& view) { return Show(view.viewId); };
    // Shows which views each field still appears in. Field 8 goes from [1, 2] to [2], field 7
    // disappears with view 1, and field 9, which is in no view, survives only without pruning.
    const auto field = [&](const auto& f) { return Show(f.fieldId) + ShowEach(f.displayInstanceList, viewId); };
    return Show(vui->modifiedDate, ShowEach(vui->views, viewId), ShowEach(vui->fields, field));
  };
  EXPECT_EQ(kept({}), "120 [1, 2, 3] [7[1], 8[1, 2], 9[]]");
  EXPECT_EQ(kept({"Phone", "Web"}), "120 [2, 3] [8[2]]");
  EXPECT_EQ(kept({"Other"}), "120 [] []");
}

TEST(Getters, FindTheFirstObjectOfThatNameAndApplication) {
  // The version serves as a label that tells which of the equally named objects was found.
  const auto vui = [](int version) { return Nest("vui zqDocVersion='" + Show(version) + "'/formName", "F"); };
  Parsed parsed(
      Nest("root", Nest("application name='A'", vui(21) + vui(22)) + vui(23) + Nest("application name='B'", vui(24))));
  const auto find = [&](const ZQXMLParsedStream* stream, const char* name, const char* application) {
    // Starts at 0 so that a failed search shows as 0 instead of a version from the search before.
    uint32_t version = 0;
    GetVUIFromXML(stream, name, application, nullptr, nullptr, nullptr, &version, parsed.status);
    return Show(version, parsed.status.Number(), parsed.status.AppendedText());
  };
  // An empty application matches any, so the first object wins. A null name or a null stream ends
  // in the ordinary not-found failure, 8945.
  EXPECT_EQ(find(&parsed.stream, "F", ""), "21 0 ");
  EXPECT_EQ(find(&parsed.stream, "F", "A"), "21 0 ");
  EXPECT_EQ(find(&parsed.stream, "F", "B"), "24 0 ");
  EXPECT_EQ(find(&parsed.stream, "F", "C"), "0 8945 F");
  EXPECT_EQ(find(&parsed.stream, nullptr, nullptr), "0 8945 ");
  EXPECT_EQ(find(nullptr, "F", nullptr), "0 8945 F");

  ZQStatusList& status = parsed.status.List();
  // Called directly, because this failure leaves two statuses and the helper's getters expect
  // success.
  EXPECT_EQ(GetLockBlockFromXML(&parsed.stream, "F", nullptr, nullptr, nullptr, nullptr, &status), ZQ_STATUS_ERROR);
  EXPECT_EQ(Show(status.count, parsed.status.Number(), parsed.status.AppendedText()), "2 8836 ");
}

TEST(Applications, NameTheirObjectsUntilOneOfThemEnds) {
  // The inner application has an empty name, so its form still counts under A. Its end also ends
  // A's reach, and the second form has no application.
  const Parsed parsed(Nest("root/application name='A'", Nest("application name=''/form") + "<form/>"));
  EXPECT_THAT(parsed.ParsedNames(), ElementsAre("A/", "/"));
}

TEST(Listing, ChecksOnlyWhatItLists) {
  Parsed parsed;
  // A lone object without a root around it is accepted, but contributes nothing to the list.
  ASSERT_EQ(parsed.List(Nest("form/formName", "F")), 0);
  EXPECT_THAT(parsed.ListedNames(), IsEmpty());

  // The data block holds names of real elements. None may be taken for structure: the form data
  // must be listed as D, not as "inner".
  const std::string capture = "<dataBlock><formName>inner</formName><formData/><application/><root/></dataBlock>";
  ASSERT_EQ(parsed.List(Nest("root/application name='A'", Nest("formData", capture + "<formName>D</formName>") +
                                                              "<other/><menu other=''><other/></menu>")),
            0);
  EXPECT_THAT(parsed.ListedNames(), ElementsAre("A/D", "A/"));

  // The first container is good, but the failure in the second must empty the whole list.
  EXPECT_EQ(parsed.List(Nest(
                "root", Nest("container/containerType", "application") + Nest("container/containerType", "other"))),
            ZQ_MSG_BAD_KEYWORD);
  EXPECT_THAT(parsed.ListedNames(), IsEmpty());
  EXPECT_EQ(parsed.List(Nest("root/lockBlock/objectList/object other=''")), ZQ_MSG_ATTRIBUTE_NOT_ALLOWED);
  EXPECT_EQ(parsed.List("<root><root/></root>"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  EXPECT_EQ(parsed.List("<root><form/>"), ZQ_MSG_XML_FAILURE);
}

}  // namespace
}  // namespace zqxml::test
