#pragma once

#include <cstdint>
#include <string>

#include "reader/handler.h"
#include "zqxml/fields.h"

namespace zqxml {

// What the elements of a field's limits say, before the data type gives it a meaning.
struct LimitValues {
  std::string lowRange;
  std::string highRange;
  int32_t precision = 0;
  uint32_t maximumLength = 0;
  int32_t minimumDate = 0;
  int32_t maximumDate = 0;
  std::string allowableCurrencies;
  std::string functionalCurrencies;

  std::string menuName;
  std::string pattern;
  Token menuStyle = Token::Nothing;
  Token queryByExample = Token::Nothing;
  Token fullTextOption = Token::Nothing;
  Token lengthUnit = Token::Nothing;
  Token clobStorageOption = Token::Nothing;
  Token attachmentType = Token::Nothing;

  uint32_t listStyle = ZQ_ENUM_STYLE_NONE;
  Owned<ZQNameList> valueList;
  Owned<ZQEnumItemList> itemList;

  uint32_t numberOfColumns = 0;
  uint32_t maximumRows = 0;
  Owned<ZQQualifierStruct> dataQualification;
  std::string formName;
  std::string serverName;
  std::string sampleForm;
  std::string sampleServer;

  uint32_t parentId = 0;
  uint32_t dataFieldId = 0;
  uint32_t columnLength = 0;
  Token dataSource = Token::Nothing;
};

// The share of the field handler that reads limits. The data types share their storage, so nothing is stored until
// "limits" ends.
class FieldLimitsReader {
 public:
  FieldLimitsReader(const ZQXMLHandlerContext& context, ZQFieldStruct& field) : context_(context), field_(field) {}

  Role StartElement(ZQXMLBaseHandler& handler, Token token);

  // The field's "definition", in which the limits and their qualification stand.
  Role OpenDefinition();

 private:
  Role OpenLimits();
  Role OpenEnumList(uint32_t listStyle);
  Role OpenEnumItem();
  ZQQualifierStruct& QualificationTarget();
  void RequireOpenLimits(bool typeFits) const;

  const ZQXMLHandlerContext& context_;
  ZQFieldStruct& field_;
  bool isOpen_ = false;
  uint32_t definitionDepth_ = 0;
  LimitValues values_;
  std::string itemName_;
  uint32_t itemNumber_ = 0;
};

}  // namespace zqxml
