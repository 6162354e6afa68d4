// The words of values, forms, fields, menus, containers and mappings. Only enumerations.cpp includes this.
#pragma once

#include "keywords/enumerations.h"
#include "zqxml/containers.h"
#include "zqxml/distributed.h"
#include "zqxml/forms.h"
#include "zqxml/menus.h"

namespace zqxml::words {

inline constexpr EnumWord kBoolean[] = {{Token::false_, 0}, {Token::true_, 1}};

inline constexpr EnumWord kByteListType[] = {
    {Token::userDefined, ZQ_BYTES_USER_DEFINED},
    {Token::windowsBitmap, ZQ_BYTES_WINDOWS_BITMAP},
    {Token::JPEG, ZQ_BYTES_JPEG},
    {Token::TIFF, ZQ_BYTES_TIFF},
    {Token::TARGA, ZQ_BYTES_TARGA},
    {Token::PCX, ZQ_BYTES_PCX},
    {Token::localizedFile, ZQ_BYTES_LOCALIZED_FILE},
    {Token::authenticationString, ZQ_BYTES_AUTHENTICATION_STRING},
    {Token::funcPtr, ZQ_BYTES_FUNC_PTR},
    {Token::GIF, ZQ_BYTES_GIF},
    {Token::PNG, ZQ_BYTES_PNG},
};

inline constexpr EnumWord kSortOrder[] = {{Token::ascending, ZQ_SORT_ASCENDING},
                                          {Token::descending, ZQ_SORT_DESCENDING}};

inline constexpr EnumWord kModifyRights[] = {
    {Token::none, ZQ_RIGHTS_NONE}, {Token::readOnly, ZQ_RIGHTS_READ_ONLY}, {Token::readWrite, ZQ_RIGHTS_READ_WRITE}};

inline constexpr EnumWord kViewRights[] = {
    {Token::none, ZQ_RIGHTS_NONE}, {Token::visible, ZQ_RIGHTS_VISIBLE}, {Token::hidden, ZQ_RIGHTS_HIDDEN}};

inline constexpr EnumWord kWeekday[] = {
    {Token::sunday, ZQ_WEEKDAY_SUNDAY},     {Token::monday, ZQ_WEEKDAY_MONDAY},
    {Token::tuesday, ZQ_WEEKDAY_TUESDAY},   {Token::wednesday, ZQ_WEEKDAY_WEDNESDAY},
    {Token::thursday, ZQ_WEEKDAY_THURSDAY}, {Token::friday, ZQ_WEEKDAY_FRIDAY},
    {Token::saturday, ZQ_WEEKDAY_SATURDAY},
};

inline constexpr EnumWord kVuiType[] = {
    {Token::none, ZQ_VUI_TYPE_NONE},         {Token::windows, ZQ_VUI_TYPE_WINDOWS},
    {Token::web, ZQ_VUI_TYPE_WEB},           {Token::webFixedPosition, ZQ_VUI_TYPE_WEB_FIXED_POSITION},
    {Token::wireless, ZQ_VUI_TYPE_WIRELESS},
};

inline constexpr EnumWord kJoinOption[] = {{Token::inner, ZQ_JOIN_INNER}, {Token::outer, ZQ_JOIN_OUTER}};

inline constexpr EnumWord kDataType[] = {
    {Token::integer, ZQ_DATA_TYPE_INTEGER},
    {Token::real, ZQ_DATA_TYPE_REAL},
    {Token::character, ZQ_DATA_TYPE_CHARACTER},
    {Token::diary, ZQ_DATA_TYPE_DIARY},
    {Token::enumeration, ZQ_DATA_TYPE_ENUM},
    {Token::dateTime, ZQ_DATA_TYPE_TIME},
    {Token::bitmask, ZQ_DATA_TYPE_BITMASK},
    {Token::decimal, ZQ_DATA_TYPE_DECIMAL},
    {Token::attachment, ZQ_DATA_TYPE_ATTACHMENT},
    {Token::currency, ZQ_DATA_TYPE_CURRENCY},
    {Token::date, ZQ_DATA_TYPE_DATE},
    {Token::timeOfDayValue, ZQ_DATA_TYPE_TIME_OF_DAY},
    {Token::joinField, ZQ_DATA_TYPE_JOIN},
    {Token::trim, ZQ_DATA_TYPE_TRIM},
    {Token::control, ZQ_DATA_TYPE_CONTROL},
    {Token::table, ZQ_DATA_TYPE_TABLE},
    {Token::column, ZQ_DATA_TYPE_COLUMN},
    {Token::page, ZQ_DATA_TYPE_PAGE},
    {Token::pageHolder, ZQ_DATA_TYPE_PAGE_HOLDER},
    {Token::attachmentPool, ZQ_DATA_TYPE_ATTACHMENT_POOL},
    {Token::viewField, ZQ_DATA_TYPE_VIEW},
    {Token::displayField, ZQ_DATA_TYPE_DISPLAY},
};

inline constexpr EnumWord kUnwrittenDataType[] = {{Token::none, ZQ_DATA_TYPE_NULL}, {Token::bytes, ZQ_DATA_TYPE_BYTES}};

inline constexpr EnumWord kEntryMode[] = {
    {Token::required, ZQ_ENTRY_MODE_REQUIRED},
    {Token::optional, ZQ_ENTRY_MODE_OPTIONAL},
    {Token::system, ZQ_ENTRY_MODE_SYSTEM},
    {Token::displayOnly, ZQ_ENTRY_MODE_DISPLAY_ONLY},
};

inline constexpr EnumWord kCreateMode[] = {{Token::open, ZQ_CREATE_MODE_OPEN},
                                           {Token::protected_, ZQ_CREATE_MODE_PROTECTED}};

inline constexpr EnumWord kFieldOption[] = {
    {Token::fieldaudit, ZQ_FIELD_OPTION_AUDIT},
    {Token::fieldcopy, ZQ_FIELD_OPTION_COPY},
    {Token::fieldauditcopy, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_COPY},
    {Token::fieldlogkey1, ZQ_FIELD_OPTION_LOG_KEY_1},
    {Token::fieldauditlogkey1, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_LOG_KEY_1},
    {Token::fieldcopylogkey1, ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_1},
    {Token::fieldauditcopylogkey1, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_1},
    {Token::fieldlogkey2, ZQ_FIELD_OPTION_LOG_KEY_2},
    {Token::fieldauditlogkey2, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_LOG_KEY_2},
    {Token::fieldcopylogkey2, ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_2},
    {Token::fieldauditcopylogkey2, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_2},
    {Token::fieldlogkey3, ZQ_FIELD_OPTION_LOG_KEY_3},
    {Token::fieldauditlogkey3, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_LOG_KEY_3},
    {Token::fieldcopylogkey3, ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_3},
    {Token::fieldauditcopylogkey3, ZQ_FIELD_OPTION_AUDIT | ZQ_FIELD_OPTION_COPY | ZQ_FIELD_OPTION_LOG_KEY_3},
};

inline constexpr EnumWord kFieldMappingType[] = {
    {Token::regular, ZQ_FIELD_MAPPING_REGULAR},
    {Token::join, ZQ_FIELD_MAPPING_JOIN},
    {Token::view, ZQ_FIELD_MAPPING_VIEW},
    {Token::vendor, ZQ_FIELD_MAPPING_VENDOR},
};

inline constexpr EnumWord kMenuStyle[] = {{Token::append, ZQ_MENU_STYLE_APPEND},
                                          {Token::overwrite, ZQ_MENU_STYLE_OVERWRITE}};

inline constexpr EnumWord kQbeMatch[] = {{Token::anyMatch, ZQ_QBE_MATCH_ANY},
                                         {Token::leadingMatch, ZQ_QBE_MATCH_LEADING},
                                         {Token::equalityMatch, ZQ_QBE_MATCH_EQUALITY}};

inline constexpr EnumWord kFullTextOption[] = {
    {Token::none, ZQ_FULL_TEXT_NONE}, {Token::indexed, ZQ_FULL_TEXT_INDEXED}, {Token::literal, ZQ_FULL_TEXT_LITERAL}};

inline constexpr EnumWord kLengthUnit[] = {{Token::byte, ZQ_LENGTH_UNIT_BYTE},
                                           {Token::character, ZQ_LENGTH_UNIT_CHARACTER}};

inline constexpr EnumWord kClobStorageOption[] = {{Token::Default, ZQ_CLOB_STORAGE_DEFAULT},
                                                  {Token::InRow, ZQ_CLOB_STORAGE_IN_ROW},
                                                  {Token::OutRow, ZQ_CLOB_STORAGE_OUT_ROW}};

// Peers expect the spelling "embeded".
inline constexpr EnumWord kAttachmentType[] = {{Token::embeded, ZQ_ATTACHMENT_EMBEDDED},
                                               {Token::link, ZQ_ATTACHMENT_LINK}};

inline constexpr EnumWord kColumnDataSource[] = {
    {Token::dataField, ZQ_COLUMN_SOURCE_DATA},       {Token::displayField, ZQ_COLUMN_SOURCE_DISPLAY},
    {Token::controlField, ZQ_COLUMN_SOURCE_CONTROL}, {Token::trimField, ZQ_COLUMN_SOURCE_TRIM},
    {Token::viewField, ZQ_COLUMN_SOURCE_VIEW},
};

inline constexpr EnumWord kMenuType[] = {
    {Token::characterMenu, ZQ_MENU_CHARACTER},
    {Token::queryMenu, ZQ_MENU_QUERY},
    {Token::fileMenu, ZQ_MENU_FILE},
    {Token::sqlMenu, ZQ_MENU_SQL},
    {Token::dataDictionaryMenu, ZQ_MENU_DATA_DICTIONARY},
};

inline constexpr EnumWord kRefreshType[] = {{Token::onFormConnect, ZQ_REFRESH_ON_FORM_CONNECT},
                                            {Token::onFormOpen, ZQ_REFRESH_ON_FORM_OPEN},
                                            {Token::every15Minutes, ZQ_REFRESH_EVERY_15_MINUTES}};

inline constexpr EnumWord kFileLocation[] = {{Token::server, ZQ_FILE_LOCATION_SERVER},
                                             {Token::client, ZQ_FILE_LOCATION_CLIENT}};

inline constexpr EnumWord kNameType[] = {{Token::databaseName, ZQ_NAME_TYPE_DATABASE},
                                         {Token::localName, ZQ_NAME_TYPE_LOCAL},
                                         {Token::identifier, ZQ_NAME_TYPE_IDENTIFIER}};

inline constexpr EnumWord kValueFormat[] = {
    {Token::none, ZQ_VALUE_FORMAT_NONE},
    {Token::identifier, ZQ_VALUE_FORMAT_IDENTIFIER},
    {Token::name, ZQ_VALUE_FORMAT_NAME},
    {Token::nameQuotes, ZQ_VALUE_FORMAT_NAME_QUOTES},
    {Token::nameDollarSigns, ZQ_VALUE_FORMAT_NAME_DOLLAR_SIGNS},
    {Token::IDName, ZQ_VALUE_FORMAT_ID_NAME},
    {Token::local, ZQ_VALUE_FORMAT_LOCAL},
    {Token::localQuotes, ZQ_VALUE_FORMAT_LOCAL_QUOTES},
    {Token::localDollarSigns, ZQ_VALUE_FORMAT_LOCAL_DOLLAR_SIGNS},
    {Token::IDLocal, ZQ_VALUE_FORMAT_ID_LOCAL},
    {Token::nameLocal, ZQ_VALUE_FORMAT_NAME_LOCAL},
    {Token::localName, ZQ_VALUE_FORMAT_LOCAL_NAME},
};

inline constexpr EnumWord kDictionaryFieldType[] = {
    {Token::data, ZQ_DICTIONARY_FIELDS_DATA},
    {Token::trim, ZQ_DICTIONARY_FIELDS_TRIM},
    {Token::control, ZQ_DICTIONARY_FIELDS_CONTROL},
    {Token::page, ZQ_DICTIONARY_FIELDS_PAGE},
    {Token::pageHolder, ZQ_DICTIONARY_FIELDS_PAGE_HOLDER},
    {Token::table, ZQ_DICTIONARY_FIELDS_TABLE},
    {Token::column, ZQ_DICTIONARY_FIELDS_COLUMN},
    {Token::attachment, ZQ_DICTIONARY_FIELDS_ATTACHMENT},
    {Token::attachmentPool, ZQ_DICTIONARY_FIELDS_ATTACHMENT_POOL},
};

inline constexpr EnumWord kDictionaryFormType[] = {
    {Token::all, ZQ_DICTIONARY_FORMS_ALL},
    {Token::regular, ZQ_DICTIONARY_FORMS_REGULAR},
    {Token::join, ZQ_DICTIONARY_FORMS_JOIN},
    {Token::view, ZQ_DICTIONARY_FORMS_VIEW},
    {Token::dialog, ZQ_DICTIONARY_FORMS_DIALOG},
    {Token::vendor, ZQ_DICTIONARY_FORMS_VENDOR},
    {Token::allowedInMultiFormSearch, ZQ_DICTIONARY_FORMS_MULTI_FORM_SEARCH},
};

inline constexpr EnumWord kContainerType[] = {
    {Token::activeLinkGuide, ZQ_CONTAINER_ACTIVE_LINK_GUIDE},
    {Token::application, ZQ_CONTAINER_APPLICATION},
    {Token::packingList, ZQ_CONTAINER_PACKING_LIST},
    {Token::filterGuide, ZQ_CONTAINER_FILTER_GUIDE},
    {Token::webService, ZQ_CONTAINER_WEB_SERVICE},
};

inline constexpr EnumWord kOwnerType[] = {
    {Token::none, ZQ_OWNER_NONE}, {Token::all, ZQ_OWNER_ALL}, {Token::form, ZQ_OWNER_FORM}};

inline constexpr EnumWord kReferenceType[] = {
    {Token::none, ZQ_REFERENCE_TO_NONE},
    {Token::all, ZQ_REFERENCE_TO_ALL},
    {Token::form, ZQ_REFERENCE_TO_FORM},
    {Token::filter, ZQ_REFERENCE_TO_FILTER},
    {Token::escalation, ZQ_REFERENCE_TO_ESCALATION},
    {Token::activeLink, ZQ_REFERENCE_TO_ACTIVE_LINK},
    {Token::container, ZQ_REFERENCE_TO_CONTAINER},
    {Token::menu, ZQ_REFERENCE_TO_MENU},
    {Token::image, ZQ_REFERENCE_TO_IMAGE},
};

inline constexpr EnumWord kUpdateCode[] = {
    {Token::immediately, ZQ_UPDATE_IMMEDIATELY}, {Token::hourly, ZQ_UPDATE_HOURLY},  {Token::daily, ZQ_UPDATE_DAILY},
    {Token::onReturn, ZQ_UPDATE_ON_RETURN},      {Token::noUpdate, ZQ_UPDATE_NEVER},
};

inline constexpr EnumWord kTransferMode[] = {
    {Token::dataOnly, ZQ_TRANSFER_DATA_ONLY},
    {Token::ownership, ZQ_TRANSFER_OWNERSHIP},
    {Token::copy, ZQ_TRANSFER_COPY},
    {Token::copyDelete, ZQ_TRANSFER_COPY_DELETE},
};

inline constexpr EnumWord kDuplicateAction[] = {{Token::error, ZQ_DUPLICATE_ERROR},
                                                {Token::overwrite, ZQ_DUPLICATE_OVERWRITE},
                                                {Token::createNew, ZQ_DUPLICATE_CREATE_NEW}};

inline constexpr EnumWord kDistributedMapType[] = {{Token::fieldIDs, ZQ_MAP_BY_FIELD_IDS},
                                                   {Token::custom, ZQ_MAP_BY_CUSTOM},
                                                   {Token::fieldNames, ZQ_MAP_BY_FIELD_NAMES}};

inline constexpr EnumWord kFormMapType[] = {{Token::embedded, ZQ_FORM_MAPPING_EMBEDDED},
                                            {Token::reference, ZQ_FORM_MAPPING_REFERENCE}};

}  // namespace zqxml::words
