// What each API structure owns. A list of the form {count, items} needs no entry: that of its items is enough.
#pragma once

#include <type_traits>

#include "structs/visitor.h"
#include "zqxml/active_links.h"
#include "zqxml/containers.h"
#include "zqxml/filters.h"
#include "zqxml/forms.h"
#include "zqxml/menus.h"
#include "zqxml/objects.h"

namespace zqxml {

// True when T is exactly one of Types. The comparison does not ignore const, so a const-qualified
// T does not match, and an empty list of types gives false.
template <class T, class... Types>
concept OneOf = (std::is_same_v<T, Types> || ...);

// One constrained specialisation marks all these types as free of owned pointers, which is why
// they have no VisitOwned overload. CopyZQContainerOwnerList, for example, relies on the entry of
// ZQContainerOwnerObject. A type that gains an owned pointer must leave this list and get an
// overload below, or that pointer would go unvisited.
template <
    OneOf<ZQCoordinate, ZQPermissionStruct, ZQSortStruct, ZQEntryListFieldStruct, ZQStatusHistoryValue,
          ZQCurrencyPartStruct, ZQGotoActionStruct, ZQTimePattern, ZQEscalationTimeStruct, ZQIntegerLimits,
          ZQRealLimits, ZQDiaryLimits, ZQEnumItem, ZQAttachmentLimits, ZQCurrencyDetail, ZQDateLimits, ZQColumnLimits,
          ZQLengthLimits, ZQJoinMapping, ZQColumnMapping, ZQFieldMappingStruct, ZQIndexStruct, ZQViewForm, ZQVendorForm,
          ZQDictionaryFormItem, ZQDictionaryFieldItem, ZQDataDictionaryMenu, ZQContainerOwnerObject>
        T>
inline constexpr bool kOwnsNothing<T> = true;

// The overloads take a mutable reference because one description serves both freeing and copying,
// and some of them write to the structure themselves, as that of ZQArithOpStruct does. A const
// source therefore cannot be passed to them directly.
void VisitOwned(OwnershipVisitor& visitor, ZQByteList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQAttachBuffer& buffer);
void VisitOwned(OwnershipVisitor& visitor, ZQAttachLocation& location);
void VisitOwned(OwnershipVisitor& visitor, ZQAttachment& attachment);
void VisitOwned(OwnershipVisitor& visitor, ZQFuncCurrency& currency);
void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyStruct& currency);
void VisitOwned(OwnershipVisitor& visitor, ZQValueStruct& value);

// Some lists have an entry here in spite of the rule at the top: ZQInternalIDList, ZQNameList and
// ZQObjectNameList ask for spare room in their copies, and ZQEntryIdList is declared as a flat
// array.
void VisitOwned(OwnershipVisitor& visitor, ZQPropStruct& property);
void VisitOwned(OwnershipVisitor& visitor, ZQInternalIDList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQNameList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQFieldValue& field);
void VisitOwned(OwnershipVisitor& visitor, ZQEntryIdList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQEntryListStruct& entry);
void VisitOwned(OwnershipVisitor& visitor, ZQEntryListFieldValueStruct& entry);
void VisitOwned(OwnershipVisitor& visitor, ZQObjectNameEntry& entry);
void VisitOwned(OwnershipVisitor& visitor, ZQObjectNameList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQStructItem& item);
void VisitOwned(OwnershipVisitor& visitor, ZQWorkflowConnectStruct& connection);

// Expressions nest: an operand may hold an arithmetic operation, which holds operands again, and a
// qualifier may hold further qualifiers. With the declarations gathered here, the definitions can
// stand in any order.
void VisitOwned(OwnershipVisitor& visitor, ZQQueryValueStruct& query);
void VisitOwned(OwnershipVisitor& visitor, ZQFieldValueOrArithStruct& operand);
void VisitOwned(OwnershipVisitor& visitor, ZQArithOpStruct& arithmetic);
void VisitOwned(OwnershipVisitor& visitor, ZQRelOpStruct& comparison);
void VisitOwned(OwnershipVisitor& visitor, ZQQualifierStruct& qualifier);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignFieldStruct& field);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignArithStruct& arithmetic);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignFunctionStruct& function);
void VisitOwned(OwnershipVisitor& visitor, ZQDDEStruct& dde);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignSQLStruct& sql);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignFilterAPIStruct& call);
void VisitOwned(OwnershipVisitor& visitor, ZQAssignStruct& assignment);
void VisitOwned(OwnershipVisitor& visitor, ZQFieldAssignStruct& assignment);

// The overload of ZQFilterActionStruct leads to the others through its action tag. A new kind of
// action with heap data needs an overload for its structure and also a case in that switch.
void VisitOwned(OwnershipVisitor& visitor, ZQSetFieldsStruct& action);
void VisitOwned(OwnershipVisitor& visitor, ZQPushFieldStruct& field);
void VisitOwned(OwnershipVisitor& visitor, ZQPushFieldsStruct& action);
void VisitOwned(OwnershipVisitor& visitor, ZQMessageStruct& message);
void VisitOwned(OwnershipVisitor& visitor, ZQSQLStruct& sql);
void VisitOwned(OwnershipVisitor& visitor, ZQCallGuideStruct& call);
void VisitOwned(OwnershipVisitor& visitor, ZQServiceStruct& call);
void VisitOwned(OwnershipVisitor& visitor, ZQNotifyMailOptions& mail);
void VisitOwned(OwnershipVisitor& visitor, ZQNotifyStruct& notify);
void VisitOwned(OwnershipVisitor& visitor, ZQFilterActionStruct& action);

// ZQOLEMethodList and ZQOLEMethodParmList have exports but no entry, since the entries of
// ZQOLEMethodStruct and ZQOLEMethodParmStruct cover them.
void VisitOwned(OwnershipVisitor& visitor, ZQOLEValueStruct& value);
void VisitOwned(OwnershipVisitor& visitor, ZQOLEMethodParmStruct& parameter);
void VisitOwned(OwnershipVisitor& visitor, ZQOLEMethodStruct& method);
void VisitOwned(OwnershipVisitor& visitor, ZQOLEStruct& automation);
void VisitOwned(OwnershipVisitor& visitor, ZQMacroParm& parameter);
void VisitOwned(OwnershipVisitor& visitor, ZQMacroStruct& macro);
void VisitOwned(OwnershipVisitor& visitor, ZQChangeFieldStruct& change);
void VisitOwned(OwnershipVisitor& visitor, ZQOpenWindowStruct& window);
void VisitOwned(OwnershipVisitor& visitor, ZQActLinkActionStruct& action);
void VisitOwned(OwnershipVisitor& visitor, ZQSupportFileStruct& file);

// Limits without owned members, such as ZQIntegerLimits and ZQDateLimits, are in the kOwnsNothing
// list instead. ZQCurrencyDetailList is the opposite case: its items own nothing, yet it has an
// entry so that it is not handled as a flat list.
void VisitOwned(OwnershipVisitor& visitor, ZQCharacterLimits& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQEnumQuery& query);
void VisitOwned(OwnershipVisitor& visitor, ZQEnumLimits& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQDecimalLimits& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyDetailList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQCurrencyLimits& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQTableLimits& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQFieldLimitStruct& limits);
void VisitOwned(OwnershipVisitor& visitor, ZQDisplayInstance& instance);
void VisitOwned(OwnershipVisitor& visitor, ZQDisplayInstanceList& list);
void VisitOwned(OwnershipVisitor& visitor, ZQFieldStruct& field);
void VisitOwned(OwnershipVisitor& visitor, ZQViewStruct& view);
void VisitOwned(OwnershipVisitor& visitor, ZQArchiveInfo& archive);
void VisitOwned(OwnershipVisitor& visitor, ZQAuditInfo& audit);
void VisitOwned(OwnershipVisitor& visitor, ZQJoinForm& join);
void VisitOwned(OwnershipVisitor& visitor, ZQCompoundFormInfo& form);

// ZQDataDictionaryMenu has no overload in this group, because it and its form and field items are
// among the types that own nothing.
void VisitOwned(OwnershipVisitor& visitor, ZQCharMenuItem& item);
void VisitOwned(OwnershipVisitor& visitor, ZQQueryMenu& menu);
void VisitOwned(OwnershipVisitor& visitor, ZQFileMenu& menu);
void VisitOwned(OwnershipVisitor& visitor, ZQSQLMenu& menu);
void VisitOwned(OwnershipVisitor& visitor, ZQMenuKind5Struct& menu);
void VisitOwned(OwnershipVisitor& visitor, ZQMenuStruct& menu);

// This one entry also serves ZQReferenceList, whose free and copy exports visit each reference
// through it.
void VisitOwned(OwnershipVisitor& visitor, ZQReferenceStruct& reference);

}  // namespace zqxml
