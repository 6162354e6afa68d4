/*
 * Turns the parts of one object, passed as separate pointers, into an XML element and delivers it
 * to the caller's output document. A setter groups its arguments into the structs that its writer
 * takes and calls ExportObject, which builds the root element in a tree of its own, runs the
 * writer on it and delivers the result last. No state is kept between calls. The document version
 * is optional throughout, and has to be treated alike by the root element, the writer and the
 * delivery.
 */
#include "zqxml/writing.h"

#include "api/catch_ladder.h"
#include "api/delivery.h"
#include "writer/common/optional_parts.h"
#include "writer/form/field.h"
#include "writer/form/form.h"
#include "writer/form/view.h"
#include "writer/objects/container.h"
#include "writer/objects/distributed.h"
#include "writer/objects/image.h"
#include "writer/objects/menu.h"
#include "writer/workflow/active_link.h"
#include "writer/workflow/escalation.h"
#include "writer/workflow/filter.h"
#include "xml/document_text.h"
#include "zqutl/bounded_copy.h"

using namespace zqxml;

namespace {

// Settles the version that the output is made for. A null pointer means the current one, but a
// pointer to 0 is taken as it is, since only the pointer is tested. This agrees with the parser in
// reading.cpp, where a document that states no version counts as current.
uint32_t TargetVersion(const uint32_t* docVersion) {
  return docVersion != nullptr ? *docVersion : uint32_t{ZQ_CURRENT_DOC_VERSION};
}

// Makes the root element with its namespaces and, if the caller gave one, its version. The element
// is built inside the given tree, so the tree must outlive its use.
Element NewObjectElement(Tree& tree, Token name, const uint32_t* docVersion) {
  const Element object(tree, name);
  object.SetAttribute(Token::xmlns, kDocumentNamespace);
  // Declares the prefix that the schema location below relies on; without it the attribute's name
  // could not be resolved by a namespace-aware parser.
  object.SetAttribute(Token::xmlnsXsi, kSchemaInstanceNamespace);
  // The value of a schema location is a pair, the namespace and then where its schema is, parted
  // by white space, hence the blank at the start of the second piece.
  object.SetAttribute(Token::xsiSchemaLocation, std::string(kDocumentNamespace) + " zqs.xsd");
  // Tests the pointer itself and not TargetVersion, so a defaulted version is left unstated. A
  // pointer to 7 gives an attribute of 7 and output for version 7; null gives no attribute and
  // output for the current version.
  if (docVersion != nullptr) object.SetAttribute(Token::zqDocVersion, FormatSigned(*docVersion));
  return object;
}

// The frame around all the setters: the writer gets an element that already has its root
// attributes and adds the object's content. Building, writing and delivering all happen inside
// Guarded, so an exception from any of them is reported the same way through the status list. The
// writer may capture the setter's locals by reference, because it is used before this returns.
template <class Write>
uint32_t ExportObject(Token name, ZQXMLOutputDoc* out, uint8_t wholeDocument, const uint32_t* docVersion,
                      ZQStatusList* status, const Write& write) {
  return Guarded(status, [&] {
    // Declared before the element so that it is destroyed after it.
    Tree tree;
    const Element object = NewObjectElement(tree, name, docVersion);
    write(object);
    // Comes last, and is the first use of the output document: if the writer throws, nothing has
    // been delivered. The wholeDocument flag has no effect on the tree before this point.
    DeliverElement(object, wholeDocument, out, TargetVersion(docVersion));
  });
}

}  // namespace

// Most arguments may be seen as optional parts of the form; they go to the writer as they came,
// with no checks here.
uint32_t SetSchemaToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                        const ZQCompoundFormInfo* compoundForm, const ZQPermissionList* viewPermissions,
                        const ZQPermissionList* addViewPermissions, const ZQInternalIDList* subAdmins,
                        const ZQInternalIDList* addSubAdmins, const ZQEntryListFieldList* resultListFields,
                        const ZQSortList* sortList, const ZQIndexList* indexes, const ZQIndexList* addIndexes,
                        const ZQArchiveInfo* archive, const ZQAuditInfo* audit, const char* defaultVui,
                        const uint32_t* nextFieldId, const uint32_t* coreVersion, const uint32_t* upgradeVersion,
                        const ZQFieldList* fields, const ZQViewList* views, const char* owner,
                        const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                        const char* changeHistory, const ZQPropList* objectProperties, const uint32_t* docVersion,
                        ZQStatusList* status) {
  // The order is that of the members, not of this function's parameters. Name, owner,
  // lastModifiedBy, helpText and changeHistory are all texts, so exchanging two of them would
  // compile and put the wrong text in the document.
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // Seventeen parts, matched by position. Neighbours often share a type, such as indexes and
  // addIndexes, or nextFieldId, coreVersion and upgradeVersion, so a new part must be put at the
  // same place here as in the struct.
  const FormParts form{compoundForm, viewPermissions, addViewPermissions, subAdmins, addSubAdmins, resultListFields,
                       sortList,     indexes,         addIndexes,         archive,   audit,        defaultVui,
                       nextFieldId,  coreVersion,     upgradeVersion,     fields,    views};
  // This is the one writer here that is given the version. It is worked out with the same function
  // that ExportObject uses, so the content and its delivery cannot be meant for different
  // versions.
  return ExportObject(Token::form, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteSchemaObject(object, head, form, TargetVersion(docVersion)); });
}

// Differs from the other setters in that it fills a ZQFieldStruct, the whole field by value, where
// they pass a head and a group of parts. There is no parameter for object properties.
uint32_t SetFieldToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const uint32_t* fieldId,
                       const ZQFieldMappingStruct* fieldMapping, const ZQDataType* dataType, const uint32_t* entryMode,
                       const uint32_t* createMode, const uint32_t* fieldOption, const ZQValueStruct* defaultValue,
                       const ZQPermissionList* permissions, const ZQPermissionList* addPermissions,
                       const ZQFieldLimitStruct* limits, const ZQDisplayInstanceList* displayInstanceList,
                       const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                       const char* helpText, const char* changeHistory, const uint32_t* docVersion,
                       ZQStatusList* status) {
  // The struct is filled inside the writer, and so under Guarded, because the steps that fill it
  // can then report a failure like any other. It holds values where the caller gives pointers that
  // may be null, so OrEmpty stands between the two. The copies are shallow: lists and texts still
  // lie in the caller's memory, which must stay unchanged until the call returns. The casts are
  // there because the struct's texts are not const.
  return ExportObject(Token::field, out, wholeDocument, docVersion, status, [&](Element object) {
    // Everything that this points to stays the caller's, and is only read.
    ZQFieldStruct field{.fieldId = OrEmpty(fieldId),
                        .modifiedDate = OrEmpty(modifiedDate),
                        .fieldMapping = OrEmpty(fieldMapping),
                        .dataType = OrEmpty(dataType),
                        .entryMode = OrEmpty(entryMode),
                        .createMode = OrEmpty(createMode),
                        .fieldOption = OrEmpty(fieldOption),
                        .defaultValue = OrEmpty(defaultValue),
                        .permissions = OrEmpty(permissions),
                        .addPermissions = OrEmpty(addPermissions),
                        .limits = OrEmpty(limits),
                        .displayInstanceList = OrEmpty(displayInstanceList),
                        .helpText = const_cast<char*>(helpText),
                        .changeHistory = const_cast<char*>(changeHistory)};
    // The three names are stored in the struct itself and not as pointers, so they cannot be set
    // in the initialiser above. They start out empty there and are filled here, before the writer
    // sees the field.
    CopyBounded(field.fieldName, TextOf(name));
    CopyBounded(field.owner, TextOf(owner));
    CopyBounded(field.lastModifiedBy, TextOf(lastModifiedBy));
    // The struct is a local of this lambda, so nothing may keep a pointer to it once the writer
    // returns.
    WriteFieldObject(object, field);
  });
}

// A view export is identified by the name of its form and has no name, owner or help text of its
// own, so no ObjectHead is built.
uint32_t SetVUIToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName, const ZQViewList* views,
                     const ZQFieldList* fields, const uint32_t* modifiedDate, const uint32_t* docVersion,
                     ZQStatusList* status) {
  // The fields are passed along with the views, and the date, which elsewhere belongs to the head,
  // is a part here.
  const VuiParts vui{formName, views, fields, modifiedDate};
  return ExportObject(Token::vui, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteVuiObject(object, vui); });
}

// The parameters follow the same sequence as the outputs of GetFilterFromXML, except that here the
// error handler and the version are optional pointers.
uint32_t SetFilterToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const uint32_t* executionOrder,
                        const ZQWorkflowConnectStruct* workflowConnect,
                        const ZQWorkflowConnectStruct* addWorkflowConnect, const uint32_t* executeOn,
                        const uint32_t* enabled, const ZQQualifierStruct* runIfQualification,
                        const ZQFilterActionList* ifActions, const ZQFilterActionList* elseActions, const char* owner,
                        const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                        const char* changeHistory, const ZQPropList* objectProperties,
                        const uint32_t* errorHandlerOptions, const char* errorHandlerName, const uint32_t* docVersion,
                        ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // The inner braces fill nested groups: the connections, the condition with its actions, and the
  // error handler. Because enabled belongs to the second group, executeOn has to stand before it
  // and outside the braces. Dropping a brace pair could shift later values into the wrong members.
  const FilterParts filter{executionOrder,
                           {workflowConnect, addWorkflowConnect},
                           executeOn,
                           {enabled, runIfQualification, ifActions, elseActions},
                           {errorHandlerOptions, errorHandlerName}};
  return ExportObject(Token::filter, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteFilterObject(object, head, filter); });
}

// The time takes the place that the execution order has in a filter, and there is no error handler
// to pass.
uint32_t SetEscalationToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                            const ZQEscalationTimeStruct* escalationTime,
                            const ZQWorkflowConnectStruct* workflowConnect,
                            const ZQWorkflowConnectStruct* addWorkflowConnect, const uint32_t* enabled,
                            const ZQQualifierStruct* runIfQualification, const ZQFilterActionList* ifActions,
                            const ZQFilterActionList* elseActions, const char* owner, const char* lastModifiedBy,
                            const uint32_t* modifiedDate, const char* helpText, const char* changeHistory,
                            const ZQPropList* objectProperties, const uint32_t* docVersion, ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // The connection and condition groups are laid out as for a filter, with the same kind of action
  // lists, so a change to either group has to be made in both setters.
  const EscalationParts escalation{
      escalationTime, {workflowConnect, addWorkflowConnect}, {enabled, runIfQualification, ifActions, elseActions}};
  return ExportObject(Token::escalation, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteEscalationObject(object, head, escalation); });
}

// Takes the filter's groups and adds access lists, the two field IDs and support files.
uint32_t SetActiveLinkToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                            const uint32_t* executionOrder, const ZQWorkflowConnectStruct* workflowConnect,
                            const ZQWorkflowConnectStruct* addWorkflowConnect, const ZQInternalIDList* accessList,
                            const ZQInternalIDList* addAccessList, const uint32_t* executeOn,
                            const uint32_t* controlFieldId, const uint32_t* focusFieldId, const uint32_t* enabled,
                            const ZQQualifierStruct* runIfQualification, const ZQActLinkActionList* ifActions,
                            const ZQActLinkActionList* elseActions, const ZQSupportFileList* supportFiles,
                            const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                            const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                            const uint32_t* errorHandlerOptions, const char* errorHandlerName,
                            const uint32_t* docVersion, ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // The lines are set in two columns but are read across, row by row: accessList is followed by
  // addAccessList, then executeOn, controlFieldId and focusFieldId. The last three have one type,
  // so only this sequence tells them apart.
  const ActiveLinkParts link{executionOrder, {workflowConnect, addWorkflowConnect},
                             accessList,     addAccessList,
                             executeOn,      controlFieldId,
                             focusFieldId,   {enabled, runIfQualification, ifActions, elseActions},
                             supportFiles,   {errorHandlerOptions, errorHandlerName}};
  return ExportObject(Token::activeLink, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteActiveLinkObject(object, head, link); });
}

// The owners and addOwners lists name the objects that own the container, and are separate from
// owner, which goes into the head.
uint32_t SetContainerToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                           const ZQPermissionList* viewPermissions, const ZQPermissionList* addViewPermissions,
                           const ZQInternalIDList* subAdmins, const ZQInternalIDList* addSubAdmins,
                           const ZQContainerOwnerList* owners, const ZQContainerOwnerList* addOwners, const char* label,
                           const char* description, const uint32_t* containerType, const ZQReferenceList* references,
                           const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                           const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                           const uint32_t* docVersion, ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // Ten parts by position. The plain lists come in pairs with their additional ones, and label and
  // description are both texts, so a swap within a pair is not caught by the compiler.
  const ContainerParts container{viewPermissions, addViewPermissions, subAdmins,     addSubAdmins, owners, addOwners,
                                 label,           description,        containerType, references};
  return ExportObject(Token::container, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteContainerObject(object, head, container); });
}

// The smallest of the setters that have a head: all that is special to a menu is its refresh code
// and its definition.
uint32_t SetMenuToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const uint32_t* refreshCode,
                      const ZQMenuStruct* definition, const char* owner, const char* lastModifiedBy,
                      const uint32_t* modifiedDate, const char* helpText, const char* changeHistory,
                      const ZQPropList* objectProperties, const uint32_t* docVersion, ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // The definition is passed by the caller's pointer and is read while the writer runs, so it must
  // not change during the call.
  const MenuParts menu{refreshCode, definition};
  return ExportObject(Token::menu, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteMenuObject(object, head, menu); });
}

// Has the longest run of arguments of like type, so callers have to keep strictly to the parameter
// order.
uint32_t SetDSOMappingToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const char* fromForm,
                            const char* fromServer, const char* toForm, const char* toServer, const uint32_t* enabled,
                            const uint32_t* updateCode, const uint32_t* transferMode, const uint32_t* mapType,
                            const uint32_t* returnMapType, const uint32_t* defaultMap, const uint32_t* duplicateAction,
                            const uint32_t* patternMatch, const uint32_t* requiredFields, const uint32_t* retryTime,
                            const char* mapping, const char* returnMapping, const char* matchQualification,
                            const char* excludeFields, const char* returnExcludeFields, const char* owner,
                            const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                            const char* changeHistory, const ZQPropList* objectProperties, const uint32_t* docVersion,
                            ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // Nineteen parts by position, read across the rows: four texts for the two ends, ten numbers
  // from enabled to retryTime, then five texts from mapping on. The types catch a slip between
  // these runs, but not one inside them.
  const DistributedMappingParts map{fromForm,        fromServer,         toForm,         toServer,           enabled,
                                    updateCode,      transferMode,       mapType,        returnMapType,      defaultMap,
                                    duplicateAction, patternMatch,       requiredFields, retryTime,          mapping,
                                    returnMapping,   matchQualification, excludeFields,  returnExcludeFields};
  return ExportObject(Token::distributedMapping, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteDSOMappingObject(object, head, map); });
}

// A null number here means that the part was not given, which is not the same as a pointer to 0.
uint32_t SetDSOPoolToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const uint32_t* enabled,
                         const uint32_t* defaultPool, const uint32_t* threadCount, const char* connection,
                         const uint32_t* polling, const uint32_t* pollingInterval, const char* owner,
                         const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                         const char* changeHistory, const ZQPropList* objectProperties, const uint32_t* docVersion,
                         ZQStatusList* status) {
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  // The connection text lies between the three numbers before it and the two after it, so a slip
  // across it would not compile, while one on either side would.
  const DistributedPoolParts pool{enabled, defaultPool, threadCount, connection, polling, pollingInterval};
  return ExportObject(Token::distributedPool, out, wholeDocument, docVersion, status,
                      [&](Element object) { WriteDSOPoolObject(object, head, pool); });
}

// The date and the checksum come after the object properties here, unlike in the other setters,
// and there is no version parameter.
uint32_t SetImageToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const char* imageType,
                       const char* description, const char* owner, const char* lastModifiedBy, const char* helpText,
                       const char* changeHistory, const ZQPropList* objectProperties, const char* checksum,
                       const uint32_t* modifiedDate, const ZQAttachBuffer* content, ZQStatusList* status) {
  // Puts the date back in the fourth place, where the head expects it, although it is nearly last
  // among the parameters.
  const ObjectHead head{name, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties};
  const ImageParts image{imageType, description, checksum, content};
  // With null for the version, the image element states none and is delivered for the current
  // version. That suits the parser, which takes a document's version from its first object that is
  // not an image.
  return ExportObject(Token::image, out, wholeDocument, nullptr, status,
                      [&](Element object) { WriteImageObject(object, head, image); });
}
