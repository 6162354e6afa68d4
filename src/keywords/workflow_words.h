// The words of qualifications, assignments and workflow. Only enumerations.cpp includes this.
#pragma once

#include "keywords/enumerations.h"
#include "zqxml/active_links.h"
#include "zqxml/filters.h"
#include "zqxml/forms.h"

namespace zqxml::words {

// A row gives the code for one token, so reading like yields ZQ_REL_LIKE, and writing ZQ_REL_LIKE
// yields like. The braces reject narrowing: a constant that is negative or needs more than 32 bits
// does not compile as a value. The keyword inline gives the program one copy of the table, and
// static storage keeps a span over it, the form that WordsOf returns, valid until the program
// ends.
inline constexpr EnumWord kRelationalOperator[] = {
    {Token::equal, ZQ_REL_EQUAL},
    {Token::greater, ZQ_REL_GREATER},
    {Token::greaterEqual, ZQ_REL_GREATER_EQUAL},
    {Token::less, ZQ_REL_LESS},
    {Token::lessEqual, ZQ_REL_LESS_EQUAL},
    {Token::notEqual, ZQ_REL_NOT_EQUAL},
    {Token::like, ZQ_REL_LIKE},
    {Token::in, ZQ_REL_IN},
};

// Kept apart from the relational words, although reading a relational operator also accepts add. A
// row moved into kRelationalOperator would become one of that set's own words, and could then be
// written there too.
inline constexpr EnumWord kArithmeticOperator[] = {
    {Token::add, ZQ_ARITH_ADD},       {Token::subtract, ZQ_ARITH_SUBTRACT}, {Token::multiply, ZQ_ARITH_MULTIPLY},
    {Token::divide, ZQ_ARITH_DIVIDE}, {Token::modulo, ZQ_ARITH_MODULO},     {Token::negate, ZQ_ARITH_NEGATE},
};

// The token time also stands in kFunction, with ZQ_FUNCTION_TIME. A token alone therefore settles
// no code: the EnumCategory passed with it decides which table applies.
inline constexpr EnumWord kStatusInfo[] = {{Token::user, ZQ_STATUS_INFO_USER}, {Token::time, ZQ_STATUS_INFO_TIME}};

// The token date gives ZQ_CURRENCY_PART_DATE here and ZQ_FUNCTION_DATE in kFunction. Tokens must
// be unique within a table, or a word would have two codes, but they may recur in other tables.
inline constexpr EnumWord kCurrencyPart[] = {
    {Token::field, ZQ_CURRENCY_PART_FIELD},
    {Token::value, ZQ_CURRENCY_PART_VALUE},
    {Token::type, ZQ_CURRENCY_PART_TYPE},
    {Token::date, ZQ_CURRENCY_PART_DATE},
    {Token::functional, ZQ_CURRENCY_PART_FUNCTIONAL},
};

// The first of three match tables that contain error, each with a constant of its own. EnumWord
// does not record the set, so the compiler would accept ZQ_NO_MATCH_ERROR here; keep to the
// ZQ_QUERY_MATCH constants when adding a row.
inline constexpr EnumWord kQueryMatchOption[] = {
    {Token::error, ZQ_QUERY_MATCH_ERROR}, {Token::first, ZQ_QUERY_MATCH_FIRST}, {Token::set, ZQ_QUERY_MATCH_SET}};

// The tokens setNull and noAction recur in kMultipleMatchOption with other constants, while submit
// belongs to this set alone of the two. FindEnumValue gives nothing for useFirstMatch in this set.
inline constexpr EnumWord kNoMatchOption[] = {
    {Token::error, ZQ_NO_MATCH_ERROR},
    {Token::setNull, ZQ_NO_MATCH_SET_NULL},
    {Token::noAction, ZQ_NO_MATCH_NO_ACTION},
    {Token::submit, ZQ_NO_MATCH_SUBMIT},
};

// The code comes from the constant in the row and not from its index: noAction is the sixth row
// here and the third in kNoMatchOption. A row can therefore be inserted anywhere without changing
// the codes of the others.
inline constexpr EnumWord kMultipleMatchOption[] = {
    {Token::error, ZQ_MULTIPLE_MATCH_ERROR},
    {Token::setNull, ZQ_MULTIPLE_MATCH_SET_NULL},
    {Token::useFirstMatch, ZQ_MULTIPLE_MATCH_USE_FIRST},
    {Token::displayPickList, ZQ_MULTIPLE_MATCH_DISPLAY_PICK_LIST},
    {Token::modifyAll, ZQ_MULTIPLE_MATCH_MODIFY_ALL},
    {Token::noAction, ZQ_MULTIPLE_MATCH_NO_ACTION},
    {Token::useLocale, ZQ_MULTIPLE_MATCH_USE_LOCALE},
};

// Peers expect the spelling "decrpyt".
inline constexpr EnumWord kFunction[] = {
    {Token::date, ZQ_FUNCTION_DATE},
    {Token::time, ZQ_FUNCTION_TIME},
    {Token::month, ZQ_FUNCTION_MONTH},
    {Token::day, ZQ_FUNCTION_DAY},
    {Token::year, ZQ_FUNCTION_YEAR},
    {Token::workday, ZQ_FUNCTION_WORKDAY},
    {Token::hour, ZQ_FUNCTION_HOUR},
    {Token::minute, ZQ_FUNCTION_MINUTE},
    {Token::second, ZQ_FUNCTION_SECOND},
    {Token::truncate, ZQ_FUNCTION_TRUNCATE},
    {Token::round, ZQ_FUNCTION_ROUND},
    {Token::convert, ZQ_FUNCTION_CONVERT},
    {Token::length, ZQ_FUNCTION_LENGTH},
    {Token::upper, ZQ_FUNCTION_UPPER},
    {Token::lower, ZQ_FUNCTION_LOWER},
    {Token::substring, ZQ_FUNCTION_SUBSTRING},
    {Token::left, ZQ_FUNCTION_LEFT},
    {Token::right, ZQ_FUNCTION_RIGHT},
    {Token::leftTrim, ZQ_FUNCTION_LEFT_TRIM},
    {Token::rightTrim, ZQ_FUNCTION_RIGHT_TRIM},
    {Token::leftPad, ZQ_FUNCTION_LEFT_PAD},
    {Token::rightPad, ZQ_FUNCTION_RIGHT_PAD},
    {Token::replace, ZQ_FUNCTION_REPLACE},
    {Token::strstr, ZQ_FUNCTION_STRSTR},
    {Token::min, ZQ_FUNCTION_MIN},
    {Token::max, ZQ_FUNCTION_MAX},
    {Token::columnSum, ZQ_FUNCTION_COLUMN_SUM},
    {Token::columnCount, ZQ_FUNCTION_COLUMN_COUNT},
    {Token::columnAvg, ZQ_FUNCTION_COLUMN_AVG},
    {Token::columnMin, ZQ_FUNCTION_COLUMN_MIN},
    {Token::columnMax, ZQ_FUNCTION_COLUMN_MAX},
    {Token::dateAdd, ZQ_FUNCTION_DATE_ADD},
    {Token::dateDiff, ZQ_FUNCTION_DATE_DIFF},
    {Token::dateName, ZQ_FUNCTION_DATE_NAME},
    {Token::dateNum, ZQ_FUNCTION_DATE_NUM},
    {Token::currencyConvert, ZQ_FUNCTION_CURRENCY_CONVERT},
    {Token::currencySetDate, ZQ_FUNCTION_CURRENCY_SET_DATE},
    {Token::currencySetType, ZQ_FUNCTION_CURRENCY_SET_TYPE},
    {Token::currencySetValue, ZQ_FUNCTION_CURRENCY_SET_VALUE},
    {Token::lengthC, ZQ_FUNCTION_LENGTH_C},
    {Token::leftC, ZQ_FUNCTION_LEFT_C},
    {Token::rightC, ZQ_FUNCTION_RIGHT_C},
    {Token::leftPadC, ZQ_FUNCTION_LEFT_PAD_C},
    {Token::rightPadC, ZQ_FUNCTION_RIGHT_PAD_C},
    {Token::strstrc, ZQ_FUNCTION_STRSTR_C},
    {Token::substringc, ZQ_FUNCTION_SUBSTRING_C},
    {Token::encrypt, ZQ_FUNCTION_ENCRYPT},
    {Token::decrpyt, ZQ_FUNCTION_DECRYPT},
    {Token::hover, ZQ_FUNCTION_HOVER},
    {Token::template_, ZQ_FUNCTION_TEMPLATE},
    {Token::droppedrowindex, ZQ_FUNCTION_DROPPED_ROW_INDEX},
    {Token::droppedcolumnindex, ZQ_FUNCTION_DROPPED_COLUMN_INDEX},
    {Token::mapget, ZQ_FUNCTION_MAP_GET},
    {Token::listget, ZQ_FUNCTION_LIST_GET},
    {Token::listsize, ZQ_FUNCTION_LIST_SIZE},
    {Token::stripHtml, ZQ_FUNCTION_STRIP_HTML},
    {Token::visibleRows, ZQ_FUNCTION_VISIBLE_ROWS},
};

// The length of the array follows from its rows, so no count needs updating for a new action. Its
// token must first be declared in keywords.def, or the row does not compile.
inline constexpr EnumWord kDdeAction[] = {
    {Token::execute, ZQ_DDE_EXECUTE}, {Token::poke, ZQ_DDE_POKE}, {Token::request, ZQ_DDE_REQUEST}};

// A mask: one value can combine several events, and the order of the rows is the order in which
// their words are written. A value with the modify and submit bits lists modify before submit, so
// moving rows changes the documents. The code of none is 0, as it stands for no event and not for
// a bit. The underscore in delete_ is there because delete is reserved in C++; ZQ_KEYWORD_AS lets
// an enumerator differ from its word.
inline constexpr EnumWord kFilterExecuteOn[] = {
    {Token::none, ZQ_FILTER_ON_NONE},      {Token::getEntry, ZQ_FILTER_ON_GET_ENTRY},
    {Token::modify, ZQ_FILTER_ON_MODIFY},  {Token::submit, ZQ_FILTER_ON_SUBMIT},
    {Token::delete_, ZQ_FILTER_ON_DELETE}, {Token::merge, ZQ_FILTER_ON_MERGE},
    {Token::guide, ZQ_FILTER_ON_GUIDE},    {Token::svcAction, ZQ_FILTER_ON_SERVICE},
};

// "menuChoice" is written before "menuOpen", although it is the higher bit.
inline constexpr EnumWord kActiveLinkExecuteOn[] = {
    {Token::none, ZQ_LINK_ON_NONE},
    {Token::button, ZQ_LINK_ON_BUTTON},
    {Token::return_, ZQ_LINK_ON_RETURN},
    {Token::submit, ZQ_LINK_ON_SUBMIT},
    {Token::modify, ZQ_LINK_ON_MODIFY},
    {Token::display, ZQ_LINK_ON_DISPLAY},
    {Token::modifyAll, ZQ_LINK_ON_MODIFY_ALL},
    {Token::menuChoice, ZQ_LINK_ON_MENU_CHOICE},
    {Token::menuOpen, ZQ_LINK_ON_MENU_OPEN},
    {Token::loseFocus, ZQ_LINK_ON_LOSE_FOCUS},
    {Token::setDefault, ZQ_LINK_ON_SET_DEFAULT},
    {Token::query, ZQ_LINK_ON_QUERY},
    {Token::afterModify, ZQ_LINK_ON_AFTER_MODIFY},
    {Token::afterSubmit, ZQ_LINK_ON_AFTER_SUBMIT},
    {Token::gainFocus, ZQ_LINK_ON_GAIN_FOCUS},
    {Token::windowOpen, ZQ_LINK_ON_WINDOW_OPEN},
    {Token::windowClose, ZQ_LINK_ON_WINDOW_CLOSE},
    {Token::undisplay, ZQ_LINK_ON_UNDISPLAY},
    {Token::copySubmit, ZQ_LINK_ON_COPY_SUBMIT},
    {Token::windowLoaded, ZQ_LINK_ON_WINDOW_LOADED},
    {Token::onInterval, ZQ_LINK_ON_INTERVAL},
    {Token::onEvent, ZQ_LINK_ON_EVENT},
    {Token::tableContentChange, ZQ_LINK_ON_TABLE_CONTENT_CHANGE},
    {Token::hoverOnFieldLabel, ZQ_LINK_ON_HOVER_FIELD_LABEL},
    {Token::hoverOnFieldData, ZQ_LINK_ON_HOVER_FIELD_DATA},
    {Token::hoverOnField, ZQ_LINK_ON_HOVER_FIELD},
    {Token::expand, ZQ_LINK_ON_EXPAND},
    {Token::collapse, ZQ_LINK_ON_COLLAPSE},
    {Token::drag, ZQ_LINK_ON_DRAG},
    {Token::drop, ZQ_LINK_ON_DROP},
};

// Uses the same constants as kActiveLinkMessageType but stops at error. FindEnumValue therefore
// gives nothing for prompt, accessibility or tooltip in the filter set.
inline constexpr EnumWord kFilterMessageType[] = {{Token::note, ZQ_MESSAGE_TYPE_NOTE},
                                                  {Token::warning, ZQ_MESSAGE_TYPE_WARNING},
                                                  {Token::error, ZQ_MESSAGE_TYPE_ERROR}};

// The first three rows repeat kFilterMessageType, constants included, so a change to one of those
// types has to be made in both tables.
inline constexpr EnumWord kActiveLinkMessageType[] = {
    {Token::note, ZQ_MESSAGE_TYPE_NOTE},
    {Token::warning, ZQ_MESSAGE_TYPE_WARNING},
    {Token::error, ZQ_MESSAGE_TYPE_ERROR},
    {Token::prompt, ZQ_MESSAGE_TYPE_PROMPT},
    {Token::accessibility, ZQ_MESSAGE_TYPE_ACCESSIBILITY},
    {Token::tooltip, ZQ_MESSAGE_TYPE_TOOLTIP},
};

// The short words have codes of their own beside the longer ones: modify gives ZQ_WINDOW_MODIFY,
// modifyListOnly gives ZQ_WINDOW_MODIFY_LIST. Words match as a whole, so the short one is not
// taken as a prefix of the other. The tokens submit, modify and display also name events in
// kActiveLinkExecuteOn, with other constants.
inline constexpr EnumWord kWindowMode[] = {
    {Token::dialog, ZQ_WINDOW_DIALOG},
    {Token::search, ZQ_WINDOW_SEARCH},
    {Token::submit, ZQ_WINDOW_SUBMIT},
    {Token::modifyListOnly, ZQ_WINDOW_MODIFY_LIST},
    {Token::modifyDetailOnly, ZQ_WINDOW_MODIFY_DETAIL},
    {Token::modifySplitWindow, ZQ_WINDOW_MODIFY_SPLIT},
    {Token::displayListOnly, ZQ_WINDOW_DISPLAY_LIST},
    {Token::displayDetailOnly, ZQ_WINDOW_DISPLAY_DETAIL},
    {Token::displaySplitWindow, ZQ_WINDOW_DISPLAY_SPLIT},
    {Token::report, ZQ_WINDOW_REPORT},
    {Token::modify, ZQ_WINDOW_MODIFY},
    {Token::display, ZQ_WINDOW_DISPLAY},
    {Token::modifyDirect, ZQ_WINDOW_MODIFY_DIRECT},
    {Token::modifyDirectListOnly, ZQ_WINDOW_MODIFY_DIRECT_LIST},
    {Token::modifyDirectDetailOnly, ZQ_WINDOW_MODIFY_DIRECT_DETAIL},
    {Token::modifyDirectSplitWindow, ZQ_WINDOW_MODIFY_DIRECT_SPLIT},
    {Token::displayDirect, ZQ_WINDOW_DISPLAY_DIRECT},
    {Token::displayDirectListOnly, ZQ_WINDOW_DISPLAY_DIRECT_LIST},
    {Token::displayDirectDetailOnly, ZQ_WINDOW_DISPLAY_DIRECT_DETAIL},
    {Token::displayDirectSplitWindow, ZQ_WINDOW_DISPLAY_DIRECT_SPLIT},
    {Token::popup, ZQ_WINDOW_POPUP},
};

// The constants are named after notify fields, so search for ZQ_NOTIFY_FIELDS when tracing a code
// of this set. The row for none is needed for writing: without it ZQ_NOTIFY_FIELDS_NONE would have
// no word.
inline constexpr EnumWord kFieldIncludeType[] = {
    {Token::none, ZQ_NOTIFY_FIELDS_NONE},
    {Token::all, ZQ_NOTIFY_FIELDS_ALL},
    {Token::selected, ZQ_NOTIFY_FIELDS_SELECTED},
    {Token::changed, ZQ_NOTIFY_FIELDS_CHANGED},
};

// Leaving the focus alone has a code and a word of its own, so it can be told from a value that
// has no word.
inline constexpr EnumWord kFocus[] = {{Token::unchanged, ZQ_FOCUS_UNCHANGED},
                                      {Token::setToField, ZQ_FOCUS_SET_TO_FIELD}};

// The token unchanged is shared with kFocus but gives ZQ_ACCESS_UNCHANGED here, so the two rows
// must not trade constants.
inline constexpr EnumWord kAccessOption[] = {
    {Token::unchanged, ZQ_ACCESS_UNCHANGED},
    {Token::readOnly, ZQ_ACCESS_READ_ONLY},
    {Token::readWrite, ZQ_ACCESS_READ_WRITE},
    {Token::disabled, ZQ_ACCESS_DISABLED},
};

// The format shares these words with the form types.
inline constexpr EnumWord kSupportFileType[] = {
    {Token::none, ZQ_SUPPORT_FILE_NONE},  {Token::externalReport, ZQ_SUPPORT_FILE_EXTERNAL_REPORT},
    {Token::join, ZQ_FORM_TYPE_JOIN},     {Token::view, ZQ_FORM_TYPE_VIEW},
    {Token::dialog, ZQ_FORM_TYPE_DIALOG}, {Token::vendor, ZQ_FORM_TYPE_VENDOR},
};

// Stands apart from kSupportFileType so that regular is not one of that set's own words. If the
// row joined that table, WordsOf would list it and EnumToKeyword could return it for
// ZQ_FORM_TYPE_REGULAR.
inline constexpr EnumWord kUnwrittenSupportFileType[] = {{Token::regular, ZQ_FORM_TYPE_REGULAR}};

}  // namespace zqxml::words
