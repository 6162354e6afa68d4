/*
 * Fills a MenuRecord from the elements of a menu. The constructor takes the kind from the xsi:type
 * attribute, which has to happen before a child element arrives, because the kind decides which
 * elements are accepted. StartObjectElement first handles the tokens it names itself, then offers
 * the token to the common head, and passes what the head refuses to the function for the kind.
 * Groups lead back to the same handler, so the elements inside them take the same path.
 */
#include "reader/objects/menu.h"

#include "reader/common/object_head.h"
#include "reader/common/qualification.h"
#include "reader/objects/character_menu.h"

namespace zqxml {
namespace {

Role StartQueryMenuElement(Token token, ZQQueryMenu& menu) {
  switch (token) {
    case Token::serverName: return AsText(menu.serverName);
    case Token::formName: return AsText(menu.formName);
    // Levels count from 1 in the element names and from 0 in the array: menuLabelFieldIDLv3 fills
    // menuLabelFieldID[2].
    case Token::menuLabelFieldIDLv1: return AsNumber(menu.menuLabelFieldID[0]);
    case Token::menuLabelFieldIDLv2: return AsNumber(menu.menuLabelFieldID[1]);
    case Token::menuLabelFieldIDLv3: return AsNumber(menu.menuLabelFieldID[2]);
    case Token::menuLabelFieldIDLv4: return AsNumber(menu.menuLabelFieldID[3]);
    case Token::menuLabelFieldIDLv5: return AsNumber(menu.menuLabelFieldID[4]);
    case Token::menuValueFieldID: return AsNumber(menu.menuValueFieldID);
    case Token::sortOnLabel: return AsFlag(menu.sortOnLabel);
    case Token::sampleServer: return AsText(menu.sampleServer);
    case Token::sampleForm: return AsText(menu.sampleForm);
    default: return Role::Refused();
  }
}

Role StartSqlMenuElement(Token token, ZQSQLMenu& menu) {
  switch (token) {
    case Token::serverName: return AsText(menu.serverName);
    case Token::sqlCommand: return AsText(menu.sqlCommand);
    case Token::menuLabelDBColumnIndexLv1: return AsNumber(menu.menuLabelDBColumnIndex[0]);
    case Token::menuLabelDBColumnIndexLv2: return AsNumber(menu.menuLabelDBColumnIndex[1]);
    case Token::menuLabelDBColumnIndexLv3: return AsNumber(menu.menuLabelDBColumnIndex[2]);
    case Token::menuLabelDBColumnIndexLv4: return AsNumber(menu.menuLabelDBColumnIndex[3]);
    case Token::menuLabelDBColumnIndexLv5: return AsNumber(menu.menuLabelDBColumnIndex[4]);
    case Token::menuValueDBColIndex: return AsNumber(menu.menuValueDBColIndex);
    default: return Role::Refused();
  }
}

// The two kinds of item share their storage, which holds no pointers.
Role StartDictionaryMenuElement(Token token, ZQDataDictionaryMenu& menu) {
  switch (token) {
    case Token::serverName: return AsText(menu.serverName);
    case Token::nameType: return AsKeyword(menu.nameType, EnumCategory::NameType);
    case Token::valueFormat: return AsKeyword(menu.valueFormat, EnumCategory::ValueFormat);
    // formType and includeHidden inside this group come back to this switch. If both item groups
    // occur, the one opened last sets itemKind.
    case Token::formItem: menu.itemKind = ZQ_DICTIONARY_ITEM_FORM; return Role::Group();
    case Token::formType: return AsKeyword(menu.formItem.formType, EnumCategory::DictionaryFormType);
    case Token::includeHidden: return AsFlag(menu.formItem.includeHidden);
    case Token::fieldItem: menu.itemKind = ZQ_DICTIONARY_ITEM_FIELD; return Role::Group();
    case Token::fieldType: return AsMask(menu.fieldItem.fieldType, EnumCategory::DictionaryFieldType);
    // In a query menu the same token fills queryMenu.formName. The kind has picked the function by
    // now, so the two do not clash.
    case Token::formName: return AsText(menu.fieldItem.formName);
    default: return Role::Refused();
  }
}

}  // namespace

ZQXMLMenuHandler::ZQXMLMenuHandler(ZQXMLHandlerContext& context, ParsedObject<MenuRecord>& object,
                                   const Selection& selection)
    : ObjectHandler(context, object, selection) {
  context.ForEachAttribute([this](const SaxAttribute& attribute) {
    // Other attributes are passed over without being refused.
    if (attribute.token != Token::xsiType) return;
    result_.definition.menuType = context_.ToEnum(EnumCategory::MenuType, attribute.Text());
  });
}

Role ZQXMLMenuHandler::StartObjectElement(Token token) {
  ZQMenuStruct& menu = result_.definition;
  switch (token) {
    case Token::menuName: return AsObjectName();
    case Token::menuRefresh: return Role::Group();
    case Token::refreshType: return AsKeyword(result_.refreshType, EnumCategory::RefreshType);
    case Token::characterMenu:
      // ZQ_MENU_NONE passes too, so the kind need not be known to be character beforehand. The
      // child gets the whole menu and not one member of it.
      Require(menu.menuType == ZQ_MENU_NONE || menu.menuType == ZQ_MENU_CHARACTER);
      return Child<ZQXMLMenuCharHandler>(menu);
    case Token::qualifier:
      // The qualifier is stored inside queryMenu, so the kind must be settled before the child
      // gets a reference to it.
      Require(menu.menuType == ZQ_MENU_QUERY);
      return Child<ZQXMLQualHandler>(menu.queryMenu.qualifier);
    default: break;
  }
  // The head comes before the kind: a token that both know goes to the head.
  Role role = StartHeadElement(*this, token, result_.head);
  // A local named in a conditional expression would be copied, so the move has to be spelled out.
  return role.Is(Role::Kind::Refused) ? StartElementOfKind(token) : std::move(role);
}

Role ZQXMLMenuHandler::StartElementOfKind(Token token) {
  ZQMenuStruct& menu = result_.definition;
  switch (menu.menuType) {
    case ZQ_MENU_QUERY: return StartQueryMenuElement(token, menu.queryMenu);
    case ZQ_MENU_FILE: return token == Token::fileName ? AsFileName() : Role::Refused();
    case ZQ_MENU_SQL: return StartSqlMenuElement(token, menu.sqlMenu);
    case ZQ_MENU_DATA_DICTIONARY: return StartDictionaryMenuElement(token, menu.dataDictionaryMenu);
    default: return Role::Refused();
  }
}

Role ZQXMLMenuHandler::AsFileName() {
  // An unwanted menu gets a group, so the location is not converted and the text is ignored.
  if (!IsWanted()) return Role::Group();
  ZQFileMenu& menu = result_.definition.fileMenu;
  const auto location = context_.OnlyAttribute(Token::fileLocation);
  // Set while the start tag is at hand. Without the attribute the location is 0.
  menu.fileLocation = location ? context_.ToEnum(EnumCategory::FileLocation, *location) : 0;
  return AsText(menu.fileName);
}

}  // namespace zqxml
