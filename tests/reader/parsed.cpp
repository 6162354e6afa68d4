/*
 * Wraps the parse, list and getter calls so that a test can hand over a document and read back
 * whole records. Parse empties the stream and its two lists, fills them again, and the getters
 * then search that stream, so a getter needs a successful parse before it. List works apart from
 * the stream and fills its own list. All of them share one status, and the getters one docVersion,
 * so a result has to be looked at before the next call replaces it. Failed expectations are
 * recorded without stopping the test.
 */
#include "reader/parsed.h"

#include <gtest/gtest.h>

// The six outputs that most getters have in a row.
#define HEAD_OF(head)                                                                                 \
  (head).owner, (head).lastModifiedBy, &(head).modifiedDate, &(head).helpText, &(head).changeHistory, \
      &(head).objectProperties

namespace zqxml::test {

// Parse gives 0 for success, which is compared with ZQ_STATUS_OK here. A refused text fails the
// test but still leaves a constructed object.
Parsed::Parsed(const std::string& text) { ExpectSuccess(Parse(text)); }

uint32_t Parsed::Parse(const ZQXMLInputDoc& input, const ZQStructItemList* selection) {
  // What the previous parse built goes first. The call below writes new pointers into the same
  // variables, and the old memory would otherwise be lost.
  FreeZQXMLParsedStreamInternal(&stream, 0);
  Release(*items);
  Release(*applicationNames);
  const uint32_t result = ParseXMLDocument(handle, &input, selection, &stream, &*items, &*applicationNames, status);
  // A refused document must leave no half-built objects, even when good ones came before the
  // error. The check runs on each failing parse, so tests of refusals get it without asking.
  if (result != ZQ_STATUS_OK) {
    EXPECT_TRUE(stream.first == nullptr && items->count == 0 && applicationNames->count == 0);
  }
  return Outcome(result);
}

// The temporary input lives until the inner call returns, which is as long as the parse needs it.
uint32_t Parsed::Parse(const std::string& text, const ZQStructItemList* selection) {
  return Parse(MemoryInput(text), selection);
}

// Only the list is released, so objects from an earlier Parse stay available to the getters.
uint32_t Parsed::List(const std::string& text) {
  Release(*listed);
  const ZQXMLInputDoc input = MemoryInput(text);
  return Outcome(GetListXMLObjects(handle, &input, &*listed, status));
}

// Reduces a call's result to the message number that tests compare. A failure has to be
// ZQ_STATUS_ERROR with exactly one entry in the status list; a second entry would fail the test
// here rather than go unnoticed behind the first.
uint32_t Parsed::Outcome(uint32_t result) {
  if (result == ZQ_STATUS_OK) return 0;
  EXPECT_EQ(result, ZQ_STATUS_ERROR);
  EXPECT_EQ(status.List().count, 1);
  return status.Number();
}

// Prints the status on failure, since the bare result says nothing of the reason.
void Parsed::ExpectSuccess(uint32_t result) { EXPECT_EQ(result, ZQ_STATUS_OK) << status.Describe(); }

// The two lists run in parallel: entry i of one holds the application of entry i of the other. An
// object outside any application shows an empty first half, as in "/Colours".
std::vector<std::string> Parsed::ParsedNames() const {
  EXPECT_EQ(items->count, applicationNames->count);
  std::vector<std::string> names;
  for (uint32_t i = 0; i < items->count; ++i) {
    names.push_back(std::string(applicationNames->names[i]) + "/" + items->items[i].name);
  }
  return names;
}

// Listed entries carry their own application name, so nothing has to be matched by index.
std::vector<std::string> Parsed::ListedNames() const {
  std::vector<std::string> names;
  for (const auto& entry : Items(*listed)) names.push_back(std::string(entry.applicationName) + "/" + entry.name);
  return names;
}

// As in the getters below, the null third argument leaves the application open, so the first form
// of that name counts whichever application holds it. The default empty name finds an object whose
// document gives no name.
Owned<FormRecord> Parsed::Form(const char* name) {
  Owned<FormRecord> r;
  // Outputs are matched by position, so their order must follow the getter's. The cast lets the
  // getter write upgradeVersion as a uint32_t, which requires that member to be 32 bits wide.
  ExpectSuccess(GetSchemaFromXML(
      &stream, name, nullptr, &r->compoundForm, &r->access.viewPermissionList, &r->access.addViewPermissionList,
      &r->access.subAdminAccessList, &r->access.addSubAdminAccessList, &r->resultListFields, &r->sortList,
      &r->formIndexList, &r->addFormIndexList, &r->archive, &r->audit, r->defaultVUI, &r->nextFieldID, &r->coreVersion,
      reinterpret_cast<uint32_t*>(&r->upgradeVersion), &r->fields, &r->views, HEAD_OF(r->head), &docVersion, status));
  return r;
}

// Fills the library's own field structure. HEAD_OF does not fit here, because this getter has no
// output for object properties.
Owned<ZQFieldStruct> Parsed::Field(const char* name) {
  Owned<ZQFieldStruct> r;
  ExpectSuccess(GetFieldFromXML(&stream, name, nullptr, &r->fieldId, &r->fieldMapping, &r->dataType, &r->entryMode,
                                &r->createMode, &r->fieldOption, &r->defaultValue, &r->permissions, &r->addPermissions,
                                &r->limits, &r->displayInstanceList, r->owner, r->lastModifiedBy, &r->modifiedDate,
                                &r->helpText, &r->changeHistory, &docVersion, status));
  return r;
}

Owned<VUIRecord> Parsed::Vui(const char* name) {
  Owned<VUIRecord> r;
  ExpectSuccess(GetVUIFromXML(&stream, name, nullptr, &r->views, &r->fields, &r->modifiedDate, &docVersion, status));
  return r;
}

Owned<FormDataRecord> Parsed::FormData(const char* name) {
  Owned<FormDataRecord> r;
  ExpectSuccess(GetSchemaDataFromXML(&stream, name, nullptr, &r->dataMapping, &r->dataBlock, &docVersion, status));
  return r;
}

// The condition's parts are not adjacent in the call: executeOn stands between the workflow
// connection and the enabled flag.
Owned<FilterRecord> Parsed::Filter(const char* name) {
  Owned<FilterRecord> r;
  ExpectSuccess(GetFilterFromXML(&stream, name, nullptr, &r->executionOrder, &r->condition.workflowConnect,
                                 &r->condition.addWorkflowConnect, &r->executeOn, &r->condition.enabled,
                                 &r->condition.runIfQualification, &r->ifActions, &r->elseActions, HEAD_OF(r->head),
                                 &r->errorHandlerOptions, r->errorHandlerName, &docVersion, status));
  return r;
}

// Takes the filter's outputs with the access lists, the control and focus fields and the support
// files set between them.
Owned<ActiveLinkRecord> Parsed::ActiveLink(const char* name) {
  Owned<ActiveLinkRecord> r;
  ExpectSuccess(GetActiveLinkFromXML(
      &stream, name, nullptr, &r->executionOrder, &r->condition.workflowConnect, &r->condition.addWorkflowConnect,
      &r->accessList, &r->addAccessList, &r->executeOn, &r->controlFieldID, &r->focusFieldID, &r->condition.enabled,
      &r->condition.runIfQualification, &r->ifActions, &r->elseActions, &r->supportFileList, HEAD_OF(r->head),
      &r->errorHandlerOptions, r->errorHandlerName, &docVersion, status));
  return r;
}

// Unlike filters and active links, escalations have a time in place of executeOn and no error
// handler behind the head.
Owned<EscalationRecord> Parsed::Escalation(const char* name) {
  Owned<EscalationRecord> r;
  ExpectSuccess(GetEscalationFromXML(&stream, name, nullptr, &r->escalationTime, &r->condition.workflowConnect,
                                     &r->condition.addWorkflowConnect, &r->condition.enabled,
                                     &r->condition.runIfQualification, &r->ifActions, &r->elseActions, HEAD_OF(r->head),
                                     &docVersion, status));
  return r;
}

// The permission lists go into the same kind of access group that Form fills. A container without
// a type element succeeds with type 0.
Owned<ContainerRecord> Parsed::Container(const char* name) {
  Owned<ContainerRecord> r;
  ExpectSuccess(GetContainerFromXML(
      &stream, name, nullptr, &r->access.viewPermissionList, &r->access.addViewPermissionList,
      &r->access.subAdminAccessList, &r->access.addSubAdminAccessList, &r->ownerObjectList, &r->addOwnerObjectList,
      &r->label, &r->description, &r->containerType, &r->referenceList, HEAD_OF(r->head), &docVersion, status));
  return r;
}

Owned<MenuRecord> Parsed::Menu(const char* name) {
  Owned<MenuRecord> r;
  ExpectSuccess(
      GetMenuFromXML(&stream, name, nullptr, &r->refreshType, &r->definition, HEAD_OF(r->head), &docVersion, status));
  return r;
}

// The form and server names are passed without an address, being buffers that the getter writes in
// place.
Owned<DSOMappingRecord> Parsed::Mapping(const char* name) {
  Owned<DSOMappingRecord> r;
  ExpectSuccess(GetDSOMappingFromXML(
      &stream, name, nullptr, r->fromForm, r->fromServer, r->toForm, r->toServer, &r->enabled, &r->updateCode,
      &r->transferMode, &r->mapType, &r->returnMapType, &r->defaultMap, &r->duplicateAction, &r->patternMatch,
      &r->requiredFields, &r->retryTime, &r->mapping, &r->returnMapping, &r->matchQualification, &r->excludeFields,
      &r->returnExcludeFields, HEAD_OF(r->head), &docVersion, status));
  return r;
}

Owned<DSOPoolRecord> Parsed::Pool(const char* name) {
  Owned<DSOPoolRecord> r;
  ExpectSuccess(GetDSOPoolFromXML(&stream, name, nullptr, &r->enabled, &r->defaultPool, &r->threadCount, &r->connection,
                                  &r->polling, &r->pollingInterval, HEAD_OF(r->head), &docVersion, status));
  return r;
}

// Reads the sample document afresh on each call. It has to stay valid, since tests also use it to
// show that a handle still works after refusals.
std::string AllObjects() { return ReadData("reader/all_objects.xml"); }

}  // namespace zqxml::test
