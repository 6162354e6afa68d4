/*
 * Names, for each record, the members that own memory, so that OwnershipVisitor can reach them.
 * The overloads nest: a form passes its head and access lists, whose own overloads pass the
 * members below. Numbers and fixed character arrays own nothing and are left out. A pointer or
 * list added to a record has to be added here too, or the visitor will not see it.
 */
#include "reader/records.h"

namespace zqxml {

// Static rather than in an unnamed namespace, where OwnershipVisitor::Owns would not find them.
static void VisitOwned(OwnershipVisitor& visitor, ObjectHead& head) {
  // owner and lastModifiedBy are arrays inside the head, so they are not passed.
  visitor.Owns(head.helpText, head.changeHistory, head.objectProperties);
}

static void VisitOwned(OwnershipVisitor& visitor, AccessLists& access) {
  visitor.Owns(access.viewPermissionList, access.addViewPermissionList, access.subAdminAccessList,
               access.addSubAdminAccessList);
}

static void VisitOwned(OwnershipVisitor& visitor, WorkflowCondition& condition) {
  visitor.Owns(condition.workflowConnect, condition.addWorkflowConnect, condition.runIfQualification);
}

void VisitOwned(OwnershipVisitor& visitor, FormRecord& form) {
  visitor.Owns(form.head, form.access, form.compoundForm, form.resultListFields, form.sortList, form.formIndexList,
               form.addFormIndexList, form.archive, form.audit, form.views, form.fields);
}

void VisitOwned(OwnershipVisitor& visitor, FieldRecord& record) { visitor.Owns(record.field); }

void VisitOwned(OwnershipVisitor& visitor, VUIRecord& vui) { visitor.Owns(vui.views, vui.fields); }

void VisitOwned(OwnershipVisitor& visitor, FilterRecord& filter) {
  visitor.Owns(filter.head, filter.condition, filter.ifActions, filter.elseActions);
}

void VisitOwned(OwnershipVisitor& visitor, ActiveLinkRecord& link) {
  visitor.Owns(link.head, link.condition, link.accessList, link.addAccessList, link.ifActions, link.elseActions,
               link.supportFileList);
}

void VisitOwned(OwnershipVisitor& visitor, EscalationRecord& escalation) {
  visitor.Owns(escalation.head, escalation.condition, escalation.ifActions, escalation.elseActions);
}

void VisitOwned(OwnershipVisitor& visitor, ContainerRecord& container) {
  // label and description belong to the container itself, as ObjectHead has no such members.
  visitor.Owns(container.head, container.access, container.label, container.description, container.ownerObjectList,
               container.addOwnerObjectList, container.referenceList);
}

// The definition goes as a whole, whatever the kind of menu. refreshType is a number and stays
// out.
void VisitOwned(OwnershipVisitor& visitor, MenuRecord& menu) { visitor.Owns(menu.head, menu.definition); }

void VisitOwned(OwnershipVisitor& visitor, DSOMappingRecord& mapping) {
  // The form and server names lie within the record, while the five strings passed here are
  // pointers.
  visitor.Owns(mapping.head, mapping.mapping, mapping.returnMapping, mapping.matchQualification, mapping.excludeFields,
               mapping.returnExcludeFields);
}

void VisitOwned(OwnershipVisitor& visitor, DSOPoolRecord& pool) { visitor.Owns(pool.head, pool.connection); }

void VisitOwned(OwnershipVisitor& visitor, ImageRecord& image) {
  visitor.Owns(image.head, image.imageType, image.imageChecksum, image.description);
  // A bare byte pointer does not tell its length, so the count goes with it.
  visitor.OwnsArray(image.imageSize, image.imageContent);
}

void VisitOwned(OwnershipVisitor& visitor, FormDataRecord& data) { visitor.Owns(data.dataMapping, data.dataBlock); }

void VisitOwned(OwnershipVisitor& visitor, LockBlockRecord& block) {
  visitor.Owns(block.objectList);
  // The count includes the NUL, so three decoded bytes are passed as 4.
  visitor.OwnsArray(block.definitionSize, block.encryptedDefinition);
}

}  // namespace zqxml
