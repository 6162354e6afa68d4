/*
 * Writes a menu object: the type attribute, the head, the refresh setting and then the settings of
 * the one kind of menu the definition holds. WriteMenuObject does the common parts, and
 * WriteMenuSettings picks a writer by menuType. Character menus nest, so their writer calls itself
 * with a growing depth count. The other kinds put their elements straight into the object.
 */
#include "writer/objects/menu.h"

#include <string>

#include "util/depth_limits.h"
#include "util/exception.h"
#include "writer/common/change_history.h"
#include "writer/common/masks.h"
#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/common/sample_names.h"

namespace zqxml {
namespace {

// Indexed by level from 0, so entry 0 is the Lv1 token. If ZQ_MENU_LEVELS grew, the missing
// entries would compile as value-initialized tokens, so extend this table and the next with it.
constexpr Token kLabelFieldLevels[ZQ_MENU_LEVELS] = {Token::menuLabelFieldIDLv1, Token::menuLabelFieldIDLv2,
                                                     Token::menuLabelFieldIDLv3, Token::menuLabelFieldIDLv4,
                                                     Token::menuLabelFieldIDLv5};

constexpr Token kLabelColumnLevels[ZQ_MENU_LEVELS] = {
    Token::menuLabelDBColumnIndexLv1, Token::menuLabelDBColumnIndexLv2, Token::menuLabelDBColumnIndexLv3,
    Token::menuLabelDBColumnIndexLv4, Token::menuLabelDBColumnIndexLv5};

// `openItems` stand around the menu.
void WriteCharacterMenu(Element parent, const ZQMenuStruct& menu, uint32_t openItems) {
  if (menu.menuType == ZQ_MENU_NONE) return;
  // WriteMenuSettings calls this for character menus only, so this test and the one above matter
  // for submenus: one of type none stays an empty menuItems, and a query or file menu throws.
  if (menu.menuType != ZQ_MENU_CHARACTER) throw ZQXMLException(Message::BadMenuType);
  // The count goes up by one per call, so testing for equality is enough. With a limit of 3, items
  // are written at counts 0, 1 and 2; at 3 an empty menu still passes, but one with items throws
  // before any is added.
  if (openItems == kMaxOpenMenuItems && !Items(menu.characterMenu).empty()) {
    const std::string text = "<menuItem> is nested more than " + std::to_string(kMaxOpenMenuItems) + " levels deep";
    throw ZQXMLException(Message::ElementNotAllowed, text);
  }
  for (const ZQCharMenuItem& item : Items(menu.characterMenu)) {
    const Element element = parent.Add(Token::menuItem);
    element.AddText(Token::itemLabel, item.label);
    // An item of another type, or a child menu that is null, keeps its label and gets nothing
    // more.
    if (item.itemType == ZQ_MENU_ITEM_VALUE) {
      element.AddText(Token::itemValue, item.value);
    } else if (item.itemType == ZQ_MENU_ITEM_CHILD_MENU && item.childMenu != nullptr) {
      WriteCharacterMenu(element.Add(Token::menuItems), *item.childMenu, openItems + 1);
    }
  }
}

void WriteQueryMenu(Element object, const ZQQueryMenu& menu) {
  object.AddText(Token::serverName, menu.serverName);
  object.AddText(Token::formName, menu.formName);
  for (size_t level = 0; level < ZQ_MENU_LEVELS; ++level) {
    // The level stays tied to the position in the array: IDs 8, 0, 7, 0, 0 give Lv1 = 8 and Lv3 =
    // 7, without closing the gap.
    AddSignedUnlessZero(object, kLabelFieldLevels[level], menu.menuLabelFieldID[level]);
  }
  object.AddSigned(Token::menuValueFieldID, menu.menuValueFieldID);
  object.AddFlag(Token::sortOnLabel, menu.sortOnLabel != 0);
  AddQualificationIfAny(object, Token::qualifier, kInObject, &menu.qualifier);
  AddSampleNames(object, menu);
}

void WriteFileMenu(Element object, const ZQFileMenu& menu) {
  // An unknown location falls back to client, where an unknown menu type throws.
  const Token location = EnumToKeyword(EnumCategory::FileLocation, menu.fileLocation).value_or(Token::client);
  object.AddText(Token::fileName, menu.fileName).SetAttribute(Token::fileLocation, location);
}

void WriteSqlMenu(Element object, const ZQSQLMenu& menu) {
  object.AddText(Token::serverName, menu.serverName);
  for (size_t level = 0; level < ZQ_MENU_LEVELS; ++level) {
    AddSignedUnlessZero(object, kLabelColumnLevels[level], menu.menuLabelDBColumnIndex[level]);
  }
  object.AddSigned(Token::menuValueDBColIndex, menu.menuValueDBColIndex);
  object.AddText(Token::sqlCommand, menu.sqlCommand);
}

void WriteDataDictionaryMenu(Element object, const ZQDataDictionaryMenu& menu) {
  object.AddText(Token::serverName, menu.serverName);
  object.AddKeyword(Token::nameType, EnumCategory::NameType, menu.nameType);
  object.AddKeyword(Token::valueFormat, EnumCategory::ValueFormat, menu.valueFormat);
  // Only the member that itemKind names is read. For any other kind the object ends after
  // valueFormat.
  if (menu.itemKind == ZQ_DICTIONARY_ITEM_FORM) {
    const Element forms = object.Add(Token::formItem);
    forms.AddKeyword(Token::formType, EnumCategory::DictionaryFormType, menu.formItem.formType);
    forms.AddFlag(Token::includeHidden, menu.formItem.includeHidden != 0);
  } else if (menu.itemKind == ZQ_DICTIONARY_ITEM_FIELD) {
    const Element fields = object.Add(Token::fieldItem);
    // The field type is a mask that can yield several words, whereas the form type above is a
    // single keyword.
    fields.AddText(Token::fieldType, FormatMask(EnumCategory::DictionaryFieldType, menu.fieldItem.fieldType));
    fields.AddText(Token::formName, menu.fieldItem.formName);
  }
}

void WriteMenuSettings(Element object, const ZQMenuStruct& menu) {
  switch (menu.menuType) {
    case ZQ_MENU_CHARACTER:
      WriteCharacterMenu(object.Add(Token::characterMenu), menu, 0);
      break;
    case ZQ_MENU_QUERY:
      WriteQueryMenu(object, menu.queryMenu);
      break;
    case ZQ_MENU_FILE:
      WriteFileMenu(object, menu.fileMenu);
      break;
    case ZQ_MENU_SQL:
      WriteSqlMenu(object, menu.sqlMenu);
      break;
    case ZQ_MENU_DATA_DICTIONARY:
      WriteDataDictionaryMenu(object, menu.dataDictionaryMenu);
      break;
    // These two kinds are accepted but have no settings, so the object ends with its common parts.
    case ZQ_MENU_NONE:
    case ZQ_MENU_KIND_5:
      break;
    default:
      throw ZQXMLException(Message::BadMenuType);
  }
}

}  // namespace

void WriteMenuObject(Element object, const ObjectHead& head, const MenuParts& menu) {
  // This has to come first, as the definition is dereferenced in the next step.
  if (menu.definition == nullptr) throw ZQXMLException(Message::BadMenuType);
  // A type without a keyword gets no attribute and doesn't fail here. If WriteMenuSettings doesn't
  // know it either, the throw comes there, after the common parts were added.
  if (const std::optional<Token> type = EnumToKeyword(EnumCategory::MenuType, menu.definition->menuType)) {
    object.SetAttribute(Token::xsiType, *type);
  }
  AddIfNotEmpty(object, Token::menuName, head.name);
  AddIfNotEmpty(object, Token::owner, head.owner);
  AddIfNotEmpty(object, Token::lastModifiedBy, head.lastModifiedBy);
  AddDateTimeIfGiven(object, Token::modifiedDate, head.modifiedDate);
  AddObjectProperties(object, head.objectProperties);
  AddChangeHistory(object, head.changeHistory);
  AddIfGiven(object, Token::helpText, head.helpText);
  // A refresh code of 0 is treated like a missing one, so neither adds a menuRefresh element.
  if (menu.refreshCode != nullptr && *menu.refreshCode != 0) {
    object.Add(Token::menuRefresh).AddKeyword(Token::refreshType, EnumCategory::RefreshType, *menu.refreshCode);
  }
  WriteMenuSettings(object, *menu.definition);
}

}  // namespace zqxml
