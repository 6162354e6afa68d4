/*
 * Builds the sample structures that the ownership tests copy and free. Small pieces such as
 * Text(), Value() and Condition() are made first and then wrapped by Block or ListOf, and each
 * block is counted on its way. Assigning one structure to another copies only its pointers, so a
 * piece made once may stand in the result once; placed twice, it would be freed twice, and a copy
 * would take more blocks than were counted. The results belong to the caller, who has to free
 * them.
 */
#include "structs/samples.h"

namespace zqxml::test {

// Ten values that own memory and two that own none, 20 blocks with the list's array. The currency
// alone takes four: its text, the array of one functional currency, that one's text, and the
// structure itself. A test reads items 0, 8 and the last by position, so the order matters.
ZQValueList Samples::Values() {
  ZQByteList bytes = {};
  bytes.numItems = 1;
  bytes.bytes = Block<uint8_t>();
  const ZQAttachLocation file = {.locType = ZQ_LOCATION_FILE, .fileName = Text()};
  const ZQAttachLocation buffer = {.locType = ZQ_LOCATION_BUFFER, .buffer = {1, Block<uint8_t>()}};
  const ZQCurrencyStruct money = {Text(), "EUR", 1, {1, Block<ZQFuncCurrency>({Text(), "USD"})}};
  return ListOf<ZQValueList>({
      Value(),
      {.dataType = ZQ_DATA_TYPE_DIARY, .diaryValue = Text()},
      {.dataType = ZQ_DATA_TYPE_DECIMAL, .decimalValue = Text()},
      {.dataType = ZQ_DATA_TYPE_VIEW, .viewValue = Text()},
      {.dataType = ZQ_DATA_TYPE_DISPLAY, .displayValue = Text()},
      {.dataType = ZQ_DATA_TYPE_BYTES, .byteList = Block(bytes)},
      {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentValue = Block<ZQAttachment>({Text(), 1, 1, file})},
      {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentValue = Block<ZQAttachment>({Text(), 1, 1, buffer})},
      {.dataType = ZQ_DATA_TYPE_CURRENCY, .currency = Block(money)},
      {.dataType = ZQ_DATA_TYPE_COORDINATES, .coordinateList = Block<ZQCoordinateList>({1, Block<ZQCoordinate>()})},
      {.dataType = ZQ_DATA_TYPE_DATE, .dateValue = 2456000},
      {.dataType = 99, .realValue = 1.5},
  });
}

ZQQualifierStruct Samples::EveryOperand() {
  using Operand = ZQFieldValueOrArithStruct;
  const auto part = [&](uint32_t tag) { return Operand{.tag = tag, .currencyPart = Block<ZQCurrencyPartStruct>()}; };
  // The innermost term of the sum is a query value whose qualification owns a block in turn, three
  // blocks in all.
  Operand sum = {.tag = ZQ_OPERAND_QUERY_VALUE,
                 .queryValue = Block<ZQQueryValueStruct>({.queryQualification = Block(Condition())})};
  // All six terms are made before the first pass. Each pass makes the sum so far the left operand
  // and the term the right one, giving ((query + value) + list) + field and so on, six additions
  // deep.
  for (const Operand& term : {
           Operand{.tag = ZQ_OPERAND_VALUE, .value = Value()},
           Operand{.tag = ZQ_OPERAND_VALUE_LIST, .valueList = {1, Block(Value())}},
           Operand{.tag = ZQ_OPERAND_FIELD_ID, .fieldId = 7},
           part(ZQ_OPERAND_CURRENCY_PART),
           part(ZQ_OPERAND_CURRENCY_PART_TRANSACTION),
           part(ZQ_OPERAND_CURRENCY_PART_DATABASE),
       }) {
    sum = {.tag = ZQ_OPERAND_ARITHMETIC, .arithmeticOperation = Block<ZQArithOpStruct>({ZQ_ARITH_ADD, sum, term})};
  }
  ZQQualifierStruct tree = {.operation = ZQ_QUALIFIER_REL_OP,
                            .relOp = Block<ZQRelOpStruct>({ZQ_REL_LESS, sum, part(ZQ_OPERAND_CURRENCY_PART_CURRENT)})};
  for (const uint32_t operation : {ZQ_QUALIFIER_AND, ZQ_QUALIFIER_OR}) {
    // The order matters: Block(tree) has to copy the node while it is still whole, and the
    // operation changes last. First the comparison goes below an AND, then that AND below an OR,
    // each with a new condition on the right.
    tree.left = Block(tree);
    tree.right = Block(Condition());
    tree.operation = operation;
  }
  return tree;
}

ZQAssignFieldStruct Samples::OtherField() {
  return {.qualification = Condition(), .tag = ZQ_OPERAND_CURRENCY_PART, .currencyPart = Block<ZQCurrencyPartStruct>()};
}

// A process has no entry of its own in this list: it comes in as Source() below the arithmetic,
// the function and the filter API. Source() is called anew for each of them, so no two share a
// text.
ZQFieldAssignList Samples::EveryAssignment() {
  ZQAssignFunctionStruct call = {};
  call.numParameters = 1;
  call.parameters = Block(Source());
  const ZQAssignArithStruct sum = {ZQ_ARITH_ADD, Source(), Source()};
  const ZQAssignFilterAPIStruct service = {"", 1, Block(Source())};
  return ListOf<ZQFieldAssignList>({
      {1, {.assignType = ZQ_ASSIGN_VALUE, .value = Value()}},
      {2, {.assignType = ZQ_ASSIGN_FIELD, .field = Block(OtherField())}},
      {3, {.assignType = ZQ_ASSIGN_ARITHMETIC, .arithmetic = Block(sum)}},
      {4, {.assignType = ZQ_ASSIGN_FUNCTION, .function = Block(call)}},
      {5, {.assignType = ZQ_ASSIGN_DDE, .dde = Block(Dde())}},
      {6, {.assignType = ZQ_ASSIGN_SQL, .sql = Block<ZQAssignSQLStruct>({"", Text()})}},
      {7, {.assignType = ZQ_ASSIGN_FILTER_API, .filterAPI = Block(service)}},
  });
}

ZQFilterActionList Samples::FilterActions() {
  // Block(mail) puts a copy of this local in the notification, which is the only place its nine
  // texts go: ten blocks with the structure.
  const ZQNotifyMailOptions mail = {Text(), Text(), Text(), Text(), Text(), Text(), Text(), Text(), Text()};
  const ZQNotifyStruct notify = {.user = Text(),
                                 .notifyText = Text(),
                                 .subject = Text(),
                                 .fieldIncludeType = ZQ_NOTIFY_FIELDS_ALL,
                                 .fieldIds = {1, Block<uint32_t>()},
                                 .mailOptions = Block(mail)};
  return ListOf<ZQFilterActionList>({
      {.action = ZQ_FILTER_ACTION_NOTIFY, .notify = notify},
      {.action = ZQ_FILTER_ACTION_MESSAGE, .message = {.messageText = Text()}},
      {.action = ZQ_FILTER_ACTION_LOG_TO_FILE, .logFileName = Text()},
      {.action = ZQ_FILTER_ACTION_SET_FIELDS, .setFields = {Assignments()}},
      {.action = ZQ_FILTER_ACTION_RUN_PROCESS, .command = Text()},
      {.action = ZQ_FILTER_ACTION_PUSH_FIELDS, .pushFields = PushFields()},
      {.action = ZQ_FILTER_ACTION_SQL, .sql = {"", Text()}},
      {.action = ZQ_FILTER_ACTION_GOTO, .gotoAction = {ZQ_GOTO_FIELD_ID, 7}},
      {.action = ZQ_FILTER_ACTION_CALL_GUIDE, .callGuide = {"", "", 1, 1, Assignments(), Assignments()}},
      {.action = ZQ_FILTER_ACTION_GOTO_GUIDE, .label = Text()},
      {.action = ZQ_FILTER_ACTION_SERVICE, .svcAction = {"", "", 1, Assignments(), Assignments()}},
  });
}

ZQOLEValueStruct Samples::OleValue() {
  ZQOLEValueStruct value = {Text()};
  value.kind = ZQ_OLE_VALUE_VALUE;
  value.value = Value();
  return value;
}

ZQActLinkActionList Samples::LinkActions() {
  // Eight blocks: two texts, a value with two, and a parameter array whose item has a text and a
  // value with two more. Block(method) adds a ninth.
  const ZQOLEMethodStruct method = {
      Text(), Text(), 1, OleValue(), {1, Block<ZQOLEMethodParmStruct>({Text(), 1, OleValue()})}};
  const ZQOpenWindowStruct window = {.inputFields = Assignments(),
                                     .outputFields = Assignments(),
                                     .targetLocation = Text(),
                                     .qualification = Condition(),
                                     .message = {.messageText = Text()},
                                     .reportString = Text(),
                                     .sortList = {1, Block<ZQSortStruct>()}};
  return ListOf<ZQActLinkActionList>({
      {.action = ZQ_LINK_ACTION_MACRO, .macro = {"", Text(), 1, Block<ZQMacroParm>({"", Text()})}},
      {.action = ZQ_LINK_ACTION_SET_FIELDS, .setFields = {Assignments()}},
      {.action = ZQ_LINK_ACTION_RUN_PROCESS, .command = Text()},
      {.action = ZQ_LINK_ACTION_MESSAGE, .message = {.messageText = Text()}},
      {.action = ZQ_LINK_ACTION_CHANGE_FIELD, .changeField = {1, 1, Text(), Properties()}},
      {.action = ZQ_LINK_ACTION_DDE, .dde = Dde()},
      {.action = ZQ_LINK_ACTION_PUSH_FIELDS, .pushFields = PushFields()},
      {.action = ZQ_LINK_ACTION_SQL, .sql = {"", Text()}},
      {.action = ZQ_LINK_ACTION_OLE_AUTOMATION, .oleAutomation = {Text(), Text(), Text(), 1, {1, Block(method)}}},
      {.action = ZQ_LINK_ACTION_OPEN_WINDOW, .openWindow = window},
      {.action = ZQ_LINK_ACTION_CLOSE_WINDOW, .closeAll = 1},
      {.action = ZQ_LINK_ACTION_CALL_GUIDE, .callGuide = {"", "", 1, 1, Assignments(), Assignments()}},
      {.action = ZQ_LINK_ACTION_GOTO_GUIDE, .label = Text()},
      {.action = ZQ_LINK_ACTION_WAIT, .continueButtonLabel = Text()},
      {.action = ZQ_LINK_ACTION_SERVICE, .svcAction = {"", "", 1, Assignments(), Assignments()}},
  });
}

ZQFieldList Samples::Fields() {
  // listStyle decides which member holds the content: names, items or a qualification. The first
  // and the last of these limits go to enum fields below, the middle one to a bitmask field.
  const ZQEnumLimits names = {.listStyle = ZQ_ENUM_STYLE_REGULAR, .valueList = Names()};
  const ZQEnumLimits items = {.listStyle = ZQ_ENUM_STYLE_CUSTOM, .itemList = {1, Block<ZQEnumItem>()}};
  const ZQEnumLimits query = {.listStyle = ZQ_ENUM_STYLE_QUERY, .queryList = {Condition()}};
  const ZQCurrencyLimits money = {Text(), Text(), 2, {1, Block<ZQCurrencyDetail>()}, {1, Block<ZQCurrencyDetail>()}};
  // The first field fills members of many kinds at once. From the third on only the limits are
  // set, each kind with its own member, so a block missed in one of them shows in the count. The
  // integer limits at the end own nothing.
  return ListOf<ZQFieldList>({
      {.defaultValue = Value(),
       .permissions = {1, Block<ZQPermissionStruct>()},
       .addPermissions = {1, Block<ZQPermissionStruct>()},
       .limits = {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterLimits = {.pattern = Text()}},
       .displayInstanceList = {Properties(), 1, Block<ZQDisplayInstance>({1, Properties()})},
       .helpText = Text(),
       .changeHistory = Text(),
       .objectProperties = Properties()},
      {.displayInstanceList = {.commonProperties = Properties()}},  // They count without an instance too.
      {.limits = {.dataType = ZQ_DATA_TYPE_ENUM, .enumLimits = names}},
      {.limits = {.dataType = ZQ_DATA_TYPE_ENUM, .enumLimits = query}},
      {.limits = {.dataType = ZQ_DATA_TYPE_BITMASK, .enumLimits = items}},
      {.limits = {.dataType = ZQ_DATA_TYPE_DECIMAL, .decimalLimits = {Text(), Text()}}},
      {.limits = {.dataType = ZQ_DATA_TYPE_CURRENCY, .currencyLimits = money}},
      {.limits = {.dataType = ZQ_DATA_TYPE_TABLE, .tableLimits = {1, Condition()}}},
      {.limits = {.dataType = ZQ_DATA_TYPE_INTEGER, .integerLimits = {-1, 1}}},
  });
}

// Seven blocks: the array, two for each of the two property lists and one for each of the two
// texts.
ZQViewList Samples::Views() {
  return ListOf<ZQViewList>(
      {{.properties = Properties(), .helpText = Text(), .changeHistory = Text(), .objectProperties = Properties()}});
}

// Seven items in an order that matters: a test changes the type of item 1, the empty one, and of
// the menu below item 6, which owns no block of its own.
ZQMenuStruct Samples::Menus() {
  const auto child = [&](const ZQMenuStruct& menu) {
    return ZQCharMenuItem{.itemType = ZQ_MENU_ITEM_CHILD_MENU, .childMenu = Block(menu)};
  };
  const ZQMenuKind5Struct fifth = {"", FieldValues(), FieldValues(), {1, Block(Condition())}, Text(), Text()};
  return {.menuType = ZQ_MENU_CHARACTER,
          .characterMenu = ListOf<ZQCharMenuItemList>({
              {.itemType = ZQ_MENU_ITEM_VALUE, .value = Text()},
              {.itemType = ZQ_MENU_ITEM_NONE},
              child({.menuType = ZQ_MENU_QUERY, .queryMenu = {.qualifier = Condition()}}),
              child({.menuType = ZQ_MENU_FILE, .fileMenu = {ZQ_FILE_LOCATION_CLIENT, Text()}}),
              child({.menuType = ZQ_MENU_SQL, .sqlMenu = {"", Text()}}),
              child({.menuType = ZQ_MENU_KIND_5, .kind5Menu = fifth}),
              child({.menuType = ZQ_MENU_DATA_DICTIONARY, .dataDictionaryMenu = {"server"}}),
          })};
}

ZQReferenceList Samples::References() {
  ZQReferenceStruct internal = {Text(), Text()};
  // The kind stays zero here. The name starts at offset 32 and the value of an external reference
  // at 48, so 100 letters cover the place of that value: code that looked there without checking
  // the kind would find letters instead of a type and a pointer.
  std::memset(internal.referenceName, 'x', 100);
  ZQReferenceStruct external = {Text(), Text()};
  external.kind = ZQ_REFERENCE_EXTERNAL;
  external.accessList = {1, Block<uint32_t>()};
  external.referenceValue = Value();
  return ListOf<ZQReferenceList>({internal, external});
}

// One entry with two lists: its ID, an array of one zeroed text, and its field values, held
// through a pointer. That makes five blocks with the outer array.
ZQEntryListFieldValueList Samples::Entries() {
  return ListOf<ZQEntryListFieldValueList>({{{1, Zeroed<char[ZQ_ENTRY_ID_SIZE]>()}, Block(FieldValues())}});
}

}  // namespace zqxml::test
