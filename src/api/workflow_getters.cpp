/*
 * Hands out the three kinds of parsed workflow object, filters, active links and escalations, by
 * the same path: find the record in the stream, copy its parts through the output pointers that
 * are not null, and let Guarded turn the outcome into the return value. The three records keep
 * their connections, enabled flag and run-if qualification in a nested condition, but their action
 * lists directly in the record. Nothing in the stream is changed, and an exception stops the
 * copying where it occurs, with the earlier outputs already written.
 */
#include "api/catch_ladder.h"
#include "api/parsed_stream.h"
#include "zqxml/getters.h"

using namespace zqxml;

uint32_t GetFilterFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                          uint32_t* executionOrder, ZQWorkflowConnectStruct* workflowConnect,
                          ZQWorkflowConnectStruct* addWorkflowConnect, uint32_t* executeOn, uint32_t* enabled,
                          ZQQualifierStruct* runIfQualification, ZQFilterActionList* ifActions,
                          ZQFilterActionList* elseActions, char* owner, char* lastModifiedBy, uint32_t* modifiedDate,
                          char** helpText, char** changeHistory, ZQPropList* objectProperties,
                          uint32_t* errorHandlerOptions, char* errorHandlerName, uint32_t* docVersion,
                          ZQStatusList* status) {
  return Guarded(status, [&] {
    // Throws before any output is touched if there is no such filter. The record type is part of
    // the lookup, so an active link of the same name is not returned in its place.
    const auto& object = FindObject<FilterRecord>(stream, name, applicationName);
    const FilterRecord& filter = *object.payload;
    HandOut(executionOrder, filter.executionOrder);
    // Both connection outputs have one type, so only the order of the names keeps the main and the
    // additional one apart.
    HandOut(workflowConnect, filter.condition.workflowConnect);
    HandOut(addWorkflowConnect, filter.condition.addWorkflowConnect);
    HandOut(executeOn, filter.executeOn);
    HandOut(enabled, filter.condition.enabled);
    // A deep copy, as are the action lists below, so these remain usable after the stream is
    // freed.
    HandOut(runIfQualification, filter.condition.runIfQualification);
    HandOut(ifActions, filter.ifActions);
    HandOut(elseActions, filter.elseActions);
    HandOutHead(filter.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(errorHandlerOptions, filter.errorHandlerOptions);
    // Written into the caller's buffer, not allocated: the text and its terminator, so an empty
    // name writes one byte.
    HandOut(errorHandlerName, filter.errorHandlerName);
    // Comes from the wrapper around the payload, and is the last output, so it is set only if all
    // the copies before it succeeded.
    HandOut(docVersion, object.docVersion);
  });
}

// Compared with a filter, an active link also hands out access lists, two field IDs and support
// files, and its actions are of a type of their own.
uint32_t GetActiveLinkFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                              uint32_t* executionOrder, ZQWorkflowConnectStruct* workflowConnect,
                              ZQWorkflowConnectStruct* addWorkflowConnect, ZQInternalIDList* accessList,
                              ZQInternalIDList* addAccessList, uint32_t* executeOn, uint32_t* controlFieldID,
                              uint32_t* focusFieldID, uint32_t* enabled, ZQQualifierStruct* runIfQualification,
                              ZQActLinkActionList* ifActions, ZQActLinkActionList* elseActions,
                              ZQSupportFileList* supportFileList, char* owner, char* lastModifiedBy,
                              uint32_t* modifiedDate, char** helpText, char** changeHistory,
                              ZQPropList* objectProperties, uint32_t* errorHandlerOptions, char* errorHandlerName,
                              uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<ActiveLinkRecord>(stream, name, applicationName);
    const ActiveLinkRecord& link = *object.payload;
    HandOut(executionOrder, link.executionOrder);
    HandOut(workflowConnect, link.condition.workflowConnect);
    HandOut(addWorkflowConnect, link.condition.addWorkflowConnect);
    // The access lists lie directly in this record, so HandOutAccess, which takes an AccessLists
    // group, does not apply.
    HandOut(accessList, link.accessList);
    HandOut(addAccessList, link.addAccessList);
    HandOut(executeOn, link.executeOn);
    // Both IDs are plain numbers of the same type as executeOn and enabled, so a mix-up here would
    // compile.
    HandOut(controlFieldID, link.controlFieldID);
    HandOut(focusFieldID, link.focusFieldID);
    HandOut(enabled, link.condition.enabled);
    HandOut(runIfQualification, link.condition.runIfQualification);
    HandOut(ifActions, link.ifActions);
    HandOut(elseActions, link.elseActions);
    // May be as large as the files it describes; a caller that does not need them can pass null
    // and no copy is made.
    HandOut(supportFileList, link.supportFileList);
    HandOutHead(link.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(errorHandlerOptions, link.errorHandlerOptions);
    HandOut(errorHandlerName, link.errorHandlerName);
    HandOut(docVersion, object.docVersion);
  });
}

// An escalation shares its action list type with filters, but hands out a time in place of an
// execution order, and has neither an executeOn nor error handler outputs.
uint32_t GetEscalationFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                              ZQEscalationTimeStruct* escalationTime, ZQWorkflowConnectStruct* workflowConnect,
                              ZQWorkflowConnectStruct* addWorkflowConnect, uint32_t* enabled,
                              ZQQualifierStruct* runIfQualification, ZQFilterActionList* ifActions,
                              ZQFilterActionList* elseActions, char* owner, char* lastModifiedBy,
                              uint32_t* modifiedDate, char** helpText, char** changeHistory,
                              ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<EscalationRecord>(stream, name, applicationName);
    const EscalationRecord& escalation = *object.payload;
    // Copied through CopyInto like the lists, so a failure here also surfaces as an exception and
    // ends the call.
    HandOut(escalationTime, escalation.escalationTime);
    HandOut(workflowConnect, escalation.condition.workflowConnect);
    HandOut(addWorkflowConnect, escalation.condition.addWorkflowConnect);
    HandOut(enabled, escalation.condition.enabled);
    HandOut(runIfQualification, escalation.condition.runIfQualification);
    HandOut(ifActions, escalation.ifActions);
    HandOut(elseActions, escalation.elseActions);
    HandOutHead(escalation.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(docVersion, object.docVersion);
  });
}
