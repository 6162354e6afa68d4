/*
 * Feeds small structures to the menu, container, distributed mapping and image writers and
 * compares what each appends, or the message number it fails with. Menu and Container wrap a
 * writer call in Written, which returns either compact XML or "fails " and a number, so one string
 * comparison covers both outcomes. The cases dwell on null pointers, empty texts, empty lists and
 * unknown codes.
 */
#include <gtest/gtest.h>

#include "writer/objects/container.h"
#include "writer/objects/distributed.h"
#include "writer/objects/image.h"
#include "writer/objects/menu.h"
#include "writer/written.h"

namespace zqxml::test {
namespace {

// The refresh code goes in by address and so is present in every case. Its default of 0 writes
// nothing, so the expected texts hold the definition alone.
std::string Menu(const ZQMenuStruct* definition, uint32_t refreshCode = 0) {
  return Written([&](Element object) { WriteMenuObject(object, {}, {&refreshCode, definition}); });
}

std::string Container(const ContainerParts& parts) {
  return Written([&](Element object) { WriteContainerObject(object, {}, parts); });
}

TEST(WriteMenu, WritesTheSettingsOfItsKind) {
  // Types 0 and 5 write nothing, while 7 is refused. In the query menu, the label fields {7, 0, 9}
  // give only Lv1 and Lv3: a zero is skipped, but the later numbers keep their places.
  const std::pair<ZQMenuStruct, const char*> cases[] = {
      {{.menuType = 0}, ""},
      {{.menuType = 5}, ""},
      {{.menuType = 7}, "fails 206"},
      {{.menuType = 1, .characterMenu = {}}, "<characterMenu/>"},
      {{.menuType = 2, .queryMenu = {.menuLabelFieldID = {7, 0, 9}}},
       "<serverName></serverName><formName></formName><menuLabelFieldIDLv1>7</menuLabelFieldIDLv1>"
       "<menuLabelFieldIDLv3>9</menuLabelFieldIDLv3><menuValueFieldID>0</menuValueFieldID>"
       "<sortOnLabel>false</sortOnLabel><sampleServer/><sampleForm/>"},
      {{.menuType = 3, .fileMenu = {0, nullptr}}, R"(<fileName fileLocation="client"></fileName>)"},
      {{.menuType = 6, .dataDictionaryMenu = {.itemKind = 2, .fieldItem = {512}}},
       "<serverName></serverName><nameType>databaseName</nameType><valueFormat>none</valueFormat>"
       "<fieldItem><fieldType></fieldType><formName></formName></fieldItem>"},
      {{.menuType = 6, .dataDictionaryMenu = {.nameType = 3}}, "fails 8943"},
      {{.menuType = 6, .dataDictionaryMenu = {.valueFormat = 12}}, "fails 8943"},
      {{.menuType = 6, .dataDictionaryMenu = {.itemKind = 1, .formItem = {4}}}, "fails 8943"},
  };
  for (const auto& [menu, text] : cases) EXPECT_EQ(Menu(&menu), text);

  EXPECT_EQ(Menu(nullptr), "fails 206");
  // The first case writes nothing by itself, so this failure comes from refresh code 4 alone.
  EXPECT_EQ(Menu(&cases[0].first, 4), "fails 8943");
}

TEST(WriteMenu, TakesOnlyAListOfItemsForASubmenu) {
  ZQCharMenuItem item = {.label = "More", .itemType = ZQ_MENU_ITEM_CHILD_MENU, .childMenu = nullptr};
  const ZQMenuStruct menu = {.menuType = ZQ_MENU_CHARACTER, .characterMenu = {1, &item}};
  EXPECT_EQ(Menu(&menu), "<characterMenu><menuItem><itemLabel>More</itemLabel></menuItem></characterMenu>");

  // A submenu of type none gives an empty list of items. The text in its query member must not be
  // taken for such a list.
  ZQMenuStruct submenu = {.menuType = ZQ_MENU_NONE, .queryMenu = {.formName = "Not a count and a pointer"}};
  // The menu holds the address of the item, so this changes what the next call writes.
  item.childMenu = &submenu;
  EXPECT_EQ(Menu(&menu), "<characterMenu><menuItem><itemLabel>More</itemLabel><menuItems/></menuItem></characterMenu>");

  submenu.menuType = ZQ_MENU_QUERY;
  EXPECT_EQ(Menu(&menu), "fails 206");
}

TEST(WriteContainer, CopesWithEmptyPartsAndUnknownCodes) {
  const ZQPermissionList permissions = {};
  // Owner type 3 is written as "none" with an empty name, not refused. The empty permission list
  // also keeps its element, whereas the empty label and the empty references leave nothing.
  ZQContainerOwnerObject owner = {.ownerType = 3};
  const ZQContainerOwnerList owners = {1, &owner};
  const ZQReferenceList noReferences = {};
  EXPECT_EQ(Container({.viewPermissions = &permissions, .owners = &owners, .label = "", .references = &noReferences}),
            "<viewPermissionList/><ownerObjectList><ownerObject><ownerType>none</ownerType><ownerName></ownerName>"
            "</ownerObject></ownerObjectList>");

  for (const uint32_t type : {0U, 6U}) EXPECT_EQ(Container({.containerType = &type}), "fails 8809");

  // Type 9 is refused while the kind is still zero. An external reference writes the same 9 as a
  // plain number, and kind 2 is refused whatever the type.
  ZQReferenceStruct reference = {.referenceType = 9};
  const ZQReferenceList references = {1, &reference};
  EXPECT_EQ(Container({.references = &references}), "fails 8943");
  reference.kind = ZQ_REFERENCE_EXTERNAL;
  EXPECT_EQ(Container({.references = &references}),
            "<referenceList><reference><externalReference><label></label><description></description>"
            "<referenceType>9</referenceType><referenceValue><nullValue/></referenceValue>"
            "</externalReference></reference></referenceList>");
  reference.kind = 2;
  EXPECT_EQ(Container({.references = &references}), "fails 8943");
}

TEST(WriteDistributedMapping, CopesWithEmptyTextsAndUnknownCodes) {
  // As a flag, 5 counts as true like 1 would; as any of the four codes below it is unknown.
  const uint32_t five = 5;
  const std::pair<DistributedMappingParts, const char*> cases[] = {
      {{.fromForm = "", .enabled = &five, .mapping = ""}, "<enabled>true</enabled><mapping></mapping>"},
      {{.updateCode = &five}, "fails 8943"},
      {{.transferMode = &five}, "fails 8943"},
      {{.returnMapType = &five}, "fails 8943"},
      {{.duplicateAction = &five}, "fails 8943"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Written([&](Element object) { WriteDSOMappingObject(object, {}, row.first); }), row.second);
  }
}

TEST(WriteImage, LeavesOutEveryEmptyTextAndStatesTheSizeThatItWrites) {
  // The buffer claims 9 bytes but has none, so the size written must be 0, to agree with the empty
  // content.
  const ZQAttachBuffer noBytes = {9, nullptr};
  EXPECT_EQ(Written([&](Element object) {
              WriteImageObject(object, {"", "", "", nullptr, "", ""}, {"", "", "", &noBytes});
            }),
            "<imageSize>0</imageSize><imageContent></imageContent>");
}

}  // namespace
}  // namespace zqxml::test
