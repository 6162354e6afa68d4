/*
 * Describes what forms, fields, views and their limits own, and defines the exports that free and
 * copy them. Field limits take two steps: dataType picks the kind of limits, and the overload for
 * that kind names its heap data. Archive and compound form settings also depend on a type member,
 * which is read before zeroing clears it.
 */
#include "zqxml/forms.h"

#include "structs/exports.h"
#include "zqxml/field_limits.h"
#include "zqxml/fields.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ZQCharacterLimits& limits) { visitor.Owns(limits.pattern); }

void VisitOwned(OwnershipVisitor& visitor, ZQEnumQuery& query) { visitor.Owns(query.qualification); }

// The style tells which of the three lists is in use. It is not zeroed here; a free of the
// enclosing ZQFieldLimitStruct clears it along with everything else.
void VisitOwned(OwnershipVisitor& visitor, ZQEnumLimits& limits) {
  switch (limits.listStyle) {
    case ZQ_ENUM_STYLE_REGULAR:
      visitor.Owns(limits.valueList);
      break;
    case ZQ_ENUM_STYLE_CUSTOM:
      visitor.Owns(limits.itemList);
      break;
    case ZQ_ENUM_STYLE_QUERY:
      visitor.Owns(limits.queryList);
      break;
    default:
      break;
  }
}

void VisitOwned(OwnershipVisitor& visitor, ZQDecimalLimits& limits) { visitor.Owns(limits.rangeLow, limits.rangeHigh); }

// Not a flat list: its array is released even when the count is 0.
void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyDetailList& list) { visitor.OwnsArray(list.count, list.items); }

// ZQCurrencyLimits has a free export of its own, which does not pass through ZQFieldLimitStruct,
// so it has to ask for its zeroing itself.
void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyLimits& limits) {
  visitor.Owns(limits.rangeLow, limits.rangeHigh, limits.functionalCurrencies, limits.allowableCurrencies);
  visitor.ZeroWhenFreed(limits);
}

void VisitOwned(OwnershipVisitor& visitor, ZQTableLimits& limits) { visitor.Owns(limits.dataQualification); }

// Enum and bitmask fields share enumLimits. Data types without a case have limits that own
// nothing, and for them a free only zeroes the structure.
void VisitOwned(OwnershipVisitor& visitor, ZQFieldLimitStruct& limits) {
  switch (limits.dataType) {
    case ZQ_DATA_TYPE_CHARACTER:
      visitor.Owns(limits.characterLimits);
      break;
    case ZQ_DATA_TYPE_ENUM:
    case ZQ_DATA_TYPE_BITMASK:
      visitor.Owns(limits.enumLimits);
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      visitor.Owns(limits.decimalLimits);
      break;
    case ZQ_DATA_TYPE_CURRENCY:
      visitor.Owns(limits.currencyLimits);
      break;
    case ZQ_DATA_TYPE_TABLE:
      visitor.Owns(limits.tableLimits);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(limits);
}

void VisitOwned(OwnershipVisitor& visitor, ZQDisplayInstance& instance) { visitor.Owns(instance.displayProperties); }

// The common properties lie outside the count and items, so the overload of the items alone would
// miss them.
void VisitOwned(OwnershipVisitor& visitor, ZQDisplayInstanceList& list) {
  visitor.Owns(list.commonProperties);
  visitor.OwnsArray(list.count, list.items);
}

// Nothing is zeroed here, so the plain members of a field that stays keep their values after a
// free.
void VisitOwned(OwnershipVisitor& visitor, ZQFieldStruct& field) {
  visitor.Owns(field.defaultValue, field.permissions, field.addPermissions, field.limits, field.displayInstanceList,
               field.helpText, field.changeHistory, field.objectProperties);
}

void VisitOwned(OwnershipVisitor& visitor, ZQViewStruct& view) {
  visitor.Owns(view.properties, view.objectProperties, view.helpText, view.changeHistory);
}

void VisitOwned(OwnershipVisitor& visitor, ZQArchiveInfo& archive) {
  // archiveType is a set of bits, and the form bit takes precedence. With only ZQ_ARCHIVE_TO_FILE
  // set, fileName is visited; with both bits set, toForm is true and fileName is left alone. The
  // qualification is visited in either case.
  const bool toForm = (archive.archiveType & ZQ_ARCHIVE_TO_FORM) != 0;
  if (!toForm && (archive.archiveType & ZQ_ARCHIVE_TO_FILE) != 0) visitor.Owns(archive.fileName);
  visitor.Owns(archive.queryQualification);
  visitor.ZeroWhenFreed(archive);
}

void VisitOwned(OwnershipVisitor& visitor, ZQAuditInfo& audit) {
  visitor.Owns(audit.queryQualification);
  visitor.ZeroWhenFreed(audit);
}

void VisitOwned(OwnershipVisitor& visitor, ZQJoinForm& join) { visitor.Owns(join.joinQualifier); }

// Only a join form holds owned data, its join qualifier. For any other type the visit goes no
// further and a free just zeroes the structure.
void VisitOwned(OwnershipVisitor& visitor, ZQCompoundFormInfo& form) {
  if (form.formType == ZQ_FORM_TYPE_JOIN) visitor.Owns(form.join);
  visitor.ZeroWhenFreed(form);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ZQFieldLimitStruct)
ZQXML_DEFINE_FREE(ZQCurrencyLimits)
ZQXML_DEFINE_FREE(ZQFieldStruct)
ZQXML_DEFINE_FREE(ZQFieldList)
ZQXML_DEFINE_FREE(ZQDisplayInstance)
ZQXML_DEFINE_FREE(ZQDisplayInstanceList)
ZQXML_DEFINE_FREE(ZQViewStruct)
ZQXML_DEFINE_FREE(ZQViewList)
ZQXML_DEFINE_FREE(ZQArchiveInfo)
ZQXML_DEFINE_FREE(ZQAuditInfo)
ZQXML_DEFINE_FREE(ZQCompoundFormInfo)

ZQXML_DEFINE_COPY(ZQFieldLimitStruct)
ZQXML_DEFINE_COPY(ZQCurrencyLimits)
ZQXML_DEFINE_COPY(ZQCurrencyDetailList)
ZQXML_DEFINE_COPY(ZQEnumItemList)
ZQXML_DEFINE_COPY(ZQDisplayInstance)
ZQXML_DEFINE_COPY(ZQDisplayInstanceList)
ZQXML_DEFINE_COPY(ZQViewStruct)
ZQXML_DEFINE_COPY(ZQViewList)
ZQXML_DEFINE_COPY(ZQIndexList)
ZQXML_DEFINE_COPY(ZQArchiveInfo)
ZQXML_DEFINE_COPY(ZQAuditInfo)
ZQXML_DEFINE_COPY(ZQCompoundFormInfo)

int32_t CopyZQFieldStruct(ZQFieldStruct* destination, const ZQFieldStruct* source) {
  // With a null source the destination stays untouched, whereas CopyStructure would set it to
  // zero.
  return source ? zqxml::CopyStructure(destination, source) : 0;
}

// As for a single field, a null source leaves the destination as it is and returns 0.
int32_t CopyZQFieldList(ZQFieldList* destination, const ZQFieldList* source) {
  return source ? zqxml::CopyStructure(destination, source) : 0;
}
