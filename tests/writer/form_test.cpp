/*
 * Checks the writers for forms, fields, field limits and views by giving them structs in which
 * just a few members are set. Small helpers turn each struct into the XML text, or into "fails"
 * with a message number. What the tests pin down is mostly a choice: whether an empty part is
 * written or left out, whether an unknown code falls back, disappears or fails, and how the
 * version or a list of views changes the result.
 */
#include "writer/form/form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/documents.h"
#include "writer/form/field.h"
#include "writer/form/field_limits.h"
#include "writer/form/view.h"
#include "writer/written.h"

namespace zqxml::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The head is left empty and adds nothing, so the text holds only what the parts give.
std::string Form(const FormParts& parts, uint32_t version = 12) {
  return Written([&](Element object) { WriteSchemaObject(object, {}, parts, version); });
}

std::string Field(const ZQFieldStruct& field) {
  return Written([&](Element object) { WriteFieldObject(object, field); });
}

std::string Limits(ZQDataType fieldType, const ZQFieldLimitStruct& limits) {
  return Written([&](Element definition) { AddFieldLimits(definition, fieldType, limits); });
}

TEST(WriteForm, KeepsOnlyFieldsAndViewsOfItsEmptyParts) {
  const ZQCompoundFormInfo noType = {};
  const ZQPermissionList permissions = {};
  const ZQInternalIDList groups = {};
  const ZQEntryListFieldList columns = {};
  // A count of 1 without an array is treated like an empty list.
  const ZQSortList keys = {1, nullptr};
  const ZQIndexList indexes = {};
  // The type decides whether an archive is written and the style does so for an audit. Both are 0
  // here, so enabled = 1 and the other settings do not help.
  const ZQArchiveInfo archive = {.enabled = 1, .minute = 5};
  const ZQAuditInfo audit = {.enabled = 1, .auditMask = 1};
  // An empty list of fields or views still gives an empty element. Only a null pointer leaves the
  // element out, as in the tests that follow.
  const ZQFieldList fields = {};
  const ZQViewList views = {};
  EXPECT_EQ(Form({&noType, &permissions, &permissions, &groups, &groups, &columns, &keys, &indexes, &indexes, &archive,
                  &audit, "", nullptr, nullptr, nullptr, &fields, &views}),
            "<fields/><views/>");
}

TEST(WriteForm, CopesWithCodesOutOfRange) {
  // The form type decides which elements follow, so an unknown one fails, whereas 0 just leaves
  // the part out and an unknown join option falls back to inner.
  const ZQCompoundFormInfo unknown = {.formType = 6};
  EXPECT_EQ(Form({.compoundForm = &unknown}), "fails 8943");

  const ZQCompoundFormInfo join = {.formType = ZQ_FORM_TYPE_JOIN, .join = {.joinOption = 2}};
  EXPECT_THAT(Form({.compoundForm = &join}), EndsWith("<joinOption>inner</joinOption></joinForm></compoundForm>"));

  // The count goes far beyond the 16 IDs that are written, so the writer must stop there and not
  // trust it.
  ZQIndexStruct index = {.numFields = 1000};
  const ZQIndexList indexes = {1, &index};
  EXPECT_THAT(Form({.indexes = &indexes}),
              HasSubstr("<fieldIDList>" + Repeat("<fieldID>0</fieldID>", 16) + "</fieldIDList>"));
}

TEST(WriteForm, NamesOneArchiveTarget) {
  // The type is written as the number it is, 1 | 4 = 5, and also selects the target: 5 gives the
  // form, 8 the file and 2 neither. A null file name leaves its element empty.
  const std::pair<ZQArchiveInfo, std::string> cases[] = {
      {{.archiveType = 1 | 4, .formName = "Old"}, "<type>5</type><formName>Old</formName>"},
      {{.archiveType = 8, .fileName = nullptr}, "<type>8</type><fileName></fileName>"},
      {{.archiveType = 2}, "<type>2</type>"},
  };
  for (const auto& [archive, text] : cases) {
    EXPECT_EQ(Form({.archive = &archive}), "<archive><enabled>false</enabled>" + text +
                                               "<archiveTime><time><minute>0</minute></time></archiveTime></archive>");
  }
}

TEST(WriteForm, HasAnAuditMaskFromVersion11) {
  // A style is enough for the element to be written, even with auditing disabled. The mask is
  // written when it is 0 too, so its absence at version 10 is due to the version alone.
  const ZQAuditInfo audit = {.style = 2};
  const std::string start = "<audit><enabled>false</enabled><style>2</style>";
  EXPECT_EQ(Form({.audit = &audit}, 10), start + "<formName></formName></audit>");
  EXPECT_EQ(Form({.audit = &audit}, 11), start + "<auditMask>0</auditMask><formName></formName></audit>");
}

TEST(WriteField, DropsUnknownModesButRefusesUnknownTypes) {
  const std::string head = R"(<definition xsi:type="timeOfDayValue"><fieldName></fieldName>)"
                           "<fieldID>4294967295</fieldID><modifiedDate>1970-01-01T00:00:00Z</modifiedDate>";
  // The modes 5 and 3 and the option 16 are unknown and leave no element behind. The field's own
  // ID is written unsigned here, not as -1.
  ZQFieldStruct field = {.fieldId = 0xFFFFFFFF, .dataType = 14, .entryMode = 5, .createMode = 3, .fieldOption = 16};
  EXPECT_EQ(Field(field), head + "</definition>");

  // 17 is a known option again. The unknown mapping type still gives an empty element, where type
  // 0 above gave none.
  field.fieldOption = 17;
  field.fieldMapping.fieldType = 7;
  EXPECT_EQ(Field(field), head + "<fieldOption>fieldaudit</fieldOption><fieldMapping/></definition>");

  // 0, 1, 9 and 41 are types that a single value may have but a field may not.
  for (const ZQDataType type : {0U, 1U, 9U, 40U, 41U}) EXPECT_EQ(Field({.dataType = type}), "fails 110") << type;
}

TEST(WriteField, KeepsCommonPropertiesWithoutADisplayInstance) {
  // The list has common properties but no instances, and must be written for their sake. The
  // property's own value is left at type 0, a null value.
  ZQPropStruct property = {.tag = 20};
  EXPECT_THAT(Field({.dataType = ZQ_DATA_TYPE_TRIM, .displayInstanceList = {.commonProperties = {1, &property}}}),
              EndsWith("<displayInstanceList><commonProperties><property><value><nullValue/></value><tag>20</tag>"
                       "</property></commonProperties></displayInstanceList></definition>"));
}

TEST(WriteFieldLimits, FormatsNumbersAndFallsBack) {
  // With precision 3 both ends of a range get three decimals. With 17 or -1 both use the general
  // format instead, so 1 stays "1", while the precision itself is written as given.
  const std::pair<ZQFieldLimitStruct, std::string> cases[] = {
      {{.dataType = 3, .realLimits = {1, 2.5, 3}},
       "<lowRange>1.000</lowRange><highRange>2.500</highRange><precision>3</precision>"},
      {{.dataType = 3, .realLimits = {1, 1.7976931348623157e308, 17}},
       "<lowRange>1</lowRange><highRange>1.7976931348623157e+308</highRange><precision>17</precision>"},
      {{.dataType = 3, .realLimits = {-0.5, 1234567890, -1}},
       "<lowRange>-0.5</lowRange><highRange>1234567890</highRange><precision>-1</precision>"},
      {{.dataType = 4, .characterLimits = {9, 0, 0, "", Borrow(""), 2, 2, 5}},
       "<maximumLength>9</maximumLength><lengthUnit>byte</lengthUnit><fullTextOption>none</fullTextOption>"
       "<queryByExample>anyMatch</queryByExample><clobStorageOption>OutRow</clobStorageOption>"
       "<menuStyle>overwrite</menuStyle>"},
      {{.dataType = 5, .diaryLimits = {3}}, "<fullTextOption>indexed</fullTextOption>"},
      {{.dataType = 11, .attachmentLimits = {1, 0, 3}},
       "<maximumLength>1</maximumLength><attachmentType>link</attachmentType><fullTextOption>indexed</fullTextOption>"},
      {{.dataType = 37, .attachmentLimits = {1, 1, 1}},
       "<maximumLength>1</maximumLength><attachmentType>embeded</attachmentType>"},
      {{.dataType = 33, .tableLimits = {}},
       "<serverName></serverName><formName></formName><numberOfColumns>0</numberOfColumns><sampleServer/><sampleForm/"
       ">"},
      {{.dataType = 34, .columnLimits = {1, 2, 5, 0}},
       "<parentID>1</parentID><dataFieldID>2</dataFieldID><dataSource>dataField</dataSource>"},
  };
  for (const auto& [limits, text] : cases) EXPECT_EQ(Limits(limits.dataType, limits), "<limits>" + text + "</limits>");

  // An enumeration of the query style adds nothing here, which gives an empty element and no
  // error.
  EXPECT_EQ(Limits(6, {.dataType = 6, .enumLimits = {ZQ_ENUM_STYLE_QUERY}}), "<limits/>");

  // A currency code with a space inside is refused.
  ZQCurrencyDetail blank = {"A B", 2};
  EXPECT_EQ(Limits(12, {.dataType = 12, .currencyLimits = {.functionalCurrencies = {1, &blank}}}), "fails 8943");
}

TEST(WriteVui, ShowsFieldsOnlyInItsOwnViews) {
  // The field is shown in views 2, 4 and FFFFFFFF, but the form below has only FFFFFFFF and 2.
  // Instance 4 must go, and the others keep the field's order, not that of the views.
  ZQDisplayInstance instances[] = {{.viewId = 2}, {.viewId = 4}, {.viewId = 0xFFFFFFFF}};
  ZQFieldStruct field = {.fieldId = 0xFFFFFFFF, .displayInstanceList = {.count = 3, .items = instances}};
  const ZQFieldList fields = {1, &field};
  ZQViewStruct views[] = {{.viewId = 0xFFFFFFFF}, {.viewId = 2}};
  const ZQViewList two = {2, views};
  const ZQViewList none = {};
  const auto vui = [&](const ZQViewList* list) {
    return Written([&](Element object) { WriteVuiObject(object, {.views = list, .fields = &fields}); });
  };
  const auto instance = [](const std::string& id) {
    return "<displayInstance><viewID>" + id + "</viewID><displayProperties/></displayInstance>";
  };

  // A null list means that the views are not known, so no instance is dropped. The empty list
  // further down says that there are none, and drops them all.
  EXPECT_THAT(vui(nullptr), HasSubstr(instance("2") + instance("4") + instance("-1")));
  EXPECT_THAT(vui(&two),
              HasSubstr("<displayInstanceList>" + instance("2") + instance("-1") + "</displayInstanceList>"));
  // The same ID is written unsigned in the view itself but as -1 in a display instance.
  EXPECT_THAT(vui(&two), HasSubstr("<view><viewName></viewName><viewID>4294967295</viewID><owner></owner>"));
  EXPECT_EQ(vui(&none), "<views/><fields><field><fieldID>-1</fieldID><displayInstanceList/></field></fields>");

  // One unknown type fails the whole object, although the first view is in order.
  views[1].vuiType = 5;
  EXPECT_EQ(vui(&two), "fails 8943");
}

}  // namespace
}  // namespace zqxml::test
