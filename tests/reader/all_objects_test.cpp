// One document with an object of every kind, taken apart with the getters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"

namespace zqxml::test {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for every test, so the document is parsed afresh each time. A
// test may therefore parse or list other text through parsed_ without changing what the next test
// sees.
class AllKinds : public testing::Test {
 protected:
  Parsed parsed_{AllObjects()};
};

// Object types carry an offset of 0x40000000, which is taken off to keep the expected lists short.
// The locked object that LockBlockLendsItsDefinition shows as 1073741836 would read 12 here.
const auto kTypeOf = [](const auto& item) { return Show(item.objectType - 0x40000000); };
const auto kKindOf = [](const auto& action) { return Show(action.action); };

TEST_F(AllKinds, AreReportedInDocumentOrder) {
  // The types and the names below run in step: 1 is "Help Desk/Ticket", 15 is "/Status" and 31 is
  // "Locked/Lock". An object outside an application has nothing before its slash, which keeps the
  // three objects named Ticket or Help Desk/Ticket apart by type and prefix.
  EXPECT_EQ(ShowEach(*parsed_.items, kTypeOf), "[1, 15, 14, 5, 6, 9, 12, 8, 10, 13, 17, 30, 31]");
  EXPECT_THAT(parsed_.ParsedNames(),
              ElementsAre("Help Desk/Ticket", "/Status", "/Ticket", "/On submit", "/On click", "/Nightly", "/Pack",
                          "/Colours", "/Mirror", "/Pool", "/Logo", "/Ticket", "Locked/Lock"));
  // Index 2 is the third object, of type 14 and named "/Ticket", not the form of the same name at
  // index 0.
  EXPECT_EQ(Show(parsed_.items->items[2].subNames), "[Main, Web, Phone]");
}

TEST_F(AllKinds, AreListedExceptForFields) {
  std::vector<std::string> names = parsed_.ParsedNames();
  // The field is the one object that listing leaves out, so its name is dropped from the parsed
  // names before the two are compared. The remaining twelve must keep their order.
  std::erase(names, "/Status");
  ASSERT_EQ(parsed_.List(AllObjects()), 0);
  EXPECT_EQ(parsed_.ListedNames(), names);
  EXPECT_EQ(ShowEach(*parsed_.listed, kTypeOf), "[1, 14, 5, 6, 9, 12, 8, 10, 13, 17, 30, 31]");
  const auto entries = Items(*parsed_.listed);
  EXPECT_EQ(entries[0].subType, ZQ_NO_SUB_TYPE);
  // Positions here are those of the list without the field. Index 5 is therefore type 12, "/Pack",
  // which stands at index 6 among the parsed items.
  EXPECT_EQ(entries[5].subType, ZQ_CONTAINER_PACKING_LIST);
  // Show puts one blank between values, so an empty text leaves two blanks in a row. The second
  // child is a 0 followed by two empty names.
  EXPECT_EQ(ShowEach(entries.back().children, [](const auto& o) { return Show(o.subType, o.name, o.applicationName); }),
            "[2 Secret Locked, 0  ]");
}

TEST_F(AllKinds, Form) {
  const auto form = parsed_.Form("Ticket");
  const ObjectHead& head = form->head;
  EXPECT_EQ(Show(head.owner, head.lastModifiedBy, head.modifiedDate, parsed_.docVersion), "ada bob 1000000000 12");
  // The blanks at both ends must survive. An octal escape ends after three digits, so \002b is
  // byte 2 and then the letter b, where \x02b would take the b as a digit.
  EXPECT_STREQ(head.helpText, " Grüße & a\002b ");
  // Byte 3 ends an entry and byte 4 parts its three values. The first entry is 1000000000, then a
  // and b with byte 1 between them, then made. The second is the lowest signed 32-bit number with
  // two empty values.
  EXPECT_STREQ(head.changeHistory, "1000000000\004a\001b\004made\003-2147483648\004\004\003");
  EXPECT_EQ(Show(head.objectProperties), "[20 4(label), 21 2(-5), 0 null]");

  const ZQJoinForm& join = form->compoundForm.join;
  EXPECT_EQ(Show(form->compoundForm.formType, join.memberA, join.memberB, join.joinQualifier, join.joinOption),
            "2 A B field11 1");
  const AccessLists& access = form->access;
  // The lists to set and the lists to add stay apart. Order and duplicates are kept, as [3, 7, 3]
  // shows.
  EXPECT_EQ(Show(access.viewPermissionList, access.addViewPermissionList, access.subAdminAccessList,
                 access.addSubAdminAccessList),
            "[3 2] [4 1] [3, 7, 3] [9]");
  // The two blanks after 15 are the one that Show puts between values and a separator that is
  // itself a single blank.
  EXPECT_EQ(ShowEach(form->resultListFields, [](const auto& f) { return Show(f.fieldId, f.columnWidth, f.separator); }),
            "[1 15  , 0 0 123456789]");
  EXPECT_EQ(Show(form->sortList), "[8 2, 4294967295 1]");
  // Both leading slots of fieldIds are read whatever numFields says. I2 has no fields, so its two
  // zeros also check that unused slots are cleared.
  const auto index = [](const auto& i) {
    return Show(i.indexName, i.unique, i.numFields, i.fieldIds[0], i.fieldIds[1]);
  };
  EXPECT_EQ(Show(ShowEach(form->formIndexList, index), ShowEach(form->addFormIndexList, index)),
            "[I1 1 2 12 8] [I2 0 0 0 0]");

  const ZQArchiveInfo& archive = form->archive;
  // The days and hours are bit masks with one bit set in each: 2 is bit 1, 64 is bit 6 and 8 is
  // bit 3. The minute, 30, is a plain number.
  EXPECT_EQ(Show(archive.enabled, archive.archiveType, archive.fileName, archive.daysOfMonth, archive.daysOfWeek,
                 archive.hoursOfDay, archive.minute, archive.queryQualification, archive.fromForm),
            "1 4 old.dat 2 64 8 30 field12 Source");
  const ZQAuditInfo& audit = form->audit;
  EXPECT_EQ(Show(audit.enabled, audit.style, audit.formName, audit.queryQualification, audit.auditMask),
            "1 2 Trail field13 3");

  EXPECT_EQ(Show(form->defaultVUI, form->nextFieldID, form->coreVersion, form->upgradeVersion), "Main 536870913 2 -3");
  const auto view = [](const ZQViewStruct& v) {
    return Show(v.viewId, v.viewName, v.vuiType, v.locale, v.owner, v.properties, v.objectProperties);
  };
  // The second view holds nothing but zeros, empty texts and empty lists. The three blanks before
  // its first [] come from locale and owner, both empty.
  EXPECT_EQ(ShowEach(form->views, view), "[5 Main 3 de_DE cy [1 null] [2 null], 0  0   [] []]");
  EXPECT_EQ(ShowEach(form->fields, [](const auto& f) { return Show(f.fieldId, f.fieldName, f.objectProperties); }),
            "[8 Summary [3 null]]");
}

TEST_F(AllKinds, Field) {
  const auto field = parsed_.Field("Status");
  // The default value 6(10) has the data type 6 that the limits state below, and its 10 is the
  // number of the item Closed.
  EXPECT_EQ(Show(field->fieldId, field->dataType, field->entryMode, field->createMode, field->fieldOption,
                 field->defaultValue, field->permissions, field->addPermissions, parsed_.docVersion),
            "7 6 3 2 5 6(10) [1 2] [2 1] 12");
  EXPECT_EQ(Show(field->owner, field->lastModifiedBy, field->modifiedDate, field->helpText), "ada bob 60 help");
  // EXPECT_STREQ tells a null pointer from an empty text, so this also requires that the history
  // is not null.
  EXPECT_STREQ(field->changeHistory, "");
  const ZQFieldMappingStruct& mapping = field->fieldMapping;
  EXPECT_EQ(Show(mapping.fieldType, mapping.join.formIndex, mapping.join.fieldId), "2 1 17");
  // The data type tells which limits apply, so the test stops here unless it is 6, before it walks
  // the item list.
  ASSERT_EQ(Show(field->limits.dataType, field->limits.enumLimits.listStyle), "6 2");
  EXPECT_EQ(ShowEach(field->limits.enumLimits.itemList, [](const auto& i) { return Show(i.itemName, i.itemNumber); }),
            "[New 0, Closed 10]");
  const ZQDisplayInstanceList& instances = field->displayInstanceList;
  EXPECT_EQ(Show(instances.commonProperties), "[4 null]");
  EXPECT_EQ(ShowEach(instances, [](const auto& i) { return Show(i.viewId, i.displayProperties); }), "[5 [6 null]]");
}

TEST_F(AllKinds, FilterWithEveryAction) {
  const auto filter = parsed_.Filter("On submit");
  const WorkflowCondition& condition = filter->condition;
  EXPECT_EQ(Show(filter->head.owner, filter->executionOrder, filter->executeOn, condition.enabled,
                 filter->errorHandlerOptions, filter->errorHandlerName, parsed_.docVersion),
            "ada 500 6 1 1 On error 12");
  // The connection to add is absent, which shows as type 0 and a dash in place of a list.
  EXPECT_EQ(Show(condition.workflowConnect.type, condition.workflowConnect.formList, condition.addWorkflowConnect.type,
                 condition.addWorkflowConnect.formList),
            "1 [Ticket, Task] 0 -");
  // Relation 6 compares operand 1(7) with operand 2(4(x)). It is joined by "and" to the negation
  // of an "or" whose left side is missing, shown as the dash.
  EXPECT_EQ(Show(condition.runIfQualification), "and(rel6(1(7) 2(4(x))) not(or(- field8)))");

  // What follows picks actions by position and reads the member that belongs to their kind, so the
  // test stops if the order differs. Kind k stands at index k - 1: a[5] is kind 6, the push.
  ASSERT_EQ(ShowEach(filter->ifActions, kKindOf), "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]");
  const auto a = Items(filter->ifActions);
  const ZQNotifyStruct& notify = a[0].notify;
  EXPECT_EQ(Show(notify.user, notify.notifyText, notify.subject, notify.priority, notify.mechanism,
                 notify.mechanismXRef, notify.behavior, notify.permission, notify.fieldIncludeType, notify.fieldIds),
            "user text subject 1 2 3 4 5 1 [8, 7]");
  const ZQNotifyMailOptions& mail = *notify.mailOptions;
  EXPECT_EQ(Show(mail.from, mail.replyTo, mail.cc, mail.bcc, mail.organization, mail.mailboxName, mail.headerTemplate,
                 mail.footerTemplate, mail.contentTemplate),
            "a b c d e f g h i");
  EXPECT_EQ(Show(a[1].message.messageType, a[1].message.messageNum, a[1].message.messageText), "2 -5 no");
  EXPECT_EQ(Show(a[2].logFileName, a[4].command, a[6].sql.serverName, a[6].sql.sqlCommand), "filter.log run db commit");
  const ZQSetFieldsStruct& set = a[3].setFields;
  EXPECT_EQ(Show(set.setFieldList, set.sampleServer, set.sampleForm), "[536 1(2(3))] server form");
  const ZQPushFieldsStruct& push = a[5].pushFields;
  // The blank after the opening bracket comes from an empty first part of the target, ahead of the
  // form name Task.
  EXPECT_EQ(Show(ShowEach(push.pushFieldList, [](const auto& f) { return Show(f.target, f.value); }), push.sampleServer,
                 push.sampleForm),
            "[ Task none 1(9) 0 0 3(whoami)] server form");
  EXPECT_EQ(Show(a[7].gotoAction.tag, a[7].gotoAction.value, a[9].closeAll, a[10].label), "4 3 1 again");
  const ZQCallGuideStruct& guide = a[8].callGuide;
  EXPECT_EQ(Show(guide.serverName, guide.guideName, guide.guideMode, guide.loopTableFieldId, guide.sampleServer,
                 guide.sampleGuide),
            "here guide 7 4294967295 server sample");
  const ZQServiceStruct& service = a[11].svcAction;
  EXPECT_EQ(Show(service.svcServer, service.svcSchema, service.svcRqstIdMap, service.inputFields, service.outputFields,
                 service.svcSampleServer, service.svcSampleSchema),
            "there Service 12 [1 none] [2 none] server form");

  ASSERT_EQ(ShowEach(filter->elseActions, kKindOf), "[1]");
  // Mail options are optional and sit behind a pointer. It is null for this action but set for
  // a[0] above, so code that follows it has to test it first.
  EXPECT_EQ(filter->elseActions.items[0].notify.mailOptions, nullptr);
}

TEST_F(AllKinds, ActiveLinkWithEveryAction) {
  const auto link = parsed_.ActiveLink("On click");
  const WorkflowCondition& condition = link->condition;
  // 268435457 is 2^28 + 1, so bits 0 and 28 of executeOn are set.
  EXPECT_EQ(Show(link->head.owner, link->executionOrder, link->accessList, link->addAccessList, link->executeOn,
                 link->controlFieldID, link->focusFieldID, link->errorHandlerOptions, link->errorHandlerName),
            "ada 10 [1] [2] 268435457 20 21 2 On error");
  EXPECT_EQ(Show(condition.workflowConnect.formList, condition.addWorkflowConnect.formList, condition.enabled,
                 condition.runIfQualification, parsed_.docVersion),
            "[Ticket] [Task] 1 field22 12");
  const auto file = [](const ZQSupportFileStruct& f) {
    // The content is bytes with a size of their own, so contentSize and not a closing zero decides
    // how much is shown. The second file has no content, hence its dash.
    return Show(f.fileType, f.fileId, f.modifiedDate, ShowBytes(f.content, f.contentSize));
  };
  EXPECT_EQ(ShowEach(link->supportFileList, file), "[1 1 180 abc, 0 0 0 -]");
  EXPECT_EQ(ShowEach(link->elseActions, [](const auto& action) { return Show(action.action, action.command); }),
            "[3 ]");

  // As for the filter, the lines below go by position, so the eighteen kinds must stand in order,
  // kind k at index k - 1.
  ASSERT_EQ(ShowEach(link->ifActions, kKindOf), "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]");
  const auto a = Items(link->ifActions);
  const ZQMacroStruct& macro = a[0].macro;
  EXPECT_EQ(
      Show(macro.macroName, macro.macroText, ShowEach(macro, [](const auto& p) { return Show(p.name, p.value); })),
      "macro steps [n v,  ]");
  EXPECT_EQ(Show(a[3].message.messageType, a[3].message.messageText, a[3].message.usePromptPane), "5 hello 1");
  const ZQChangeFieldStruct& change = a[4].changeField;
  EXPECT_EQ(Show(change.option, change.fieldId, change.menuNameReference, change.propertyList, change.focus,
                 change.accessOption),
            "4 8 Colours [5 null] 1 3");
  EXPECT_EQ(Show(a[5].dde), "a b c 2 d e");

  const ZQOLEStruct& ole = a[8].oleAutomation;
  // The method count is asserted together with the rest because items[0] is read next.
  ASSERT_EQ(Show(ole.automationServerName, ole.classID, ole.action, ole.visible, ole.methods.count), "a b c 1 1");
  const ZQOLEMethodStruct& method = ole.methods.items[0];
  EXPECT_EQ(Show(method.methodName, method.methodIdentifier, method.methodType, method.returnValue.valueIdentifier,
                 method.returnValue.transId, method.returnValue.kind, method.returnValue.fieldId),
            "d e 1 f 2 1 3");
  // The kind of a value selects the member that holds it. The return value above has kind 1 and is
  // read through fieldId, while this parameter has kind 2 and is read through value.
  const auto parameter = [](const ZQOLEMethodParmStruct& p) {
    return Show(p.parameterName, p.parameterType, p.parameterValue.kind, p.parameterValue.value);
  };
  EXPECT_EQ(ShowEach(method.parameters, parameter), "[g 4 2 4(h)]");

  const ZQOpenWindowStruct& w = a[9].openWindow;
  EXPECT_EQ(Show(w.serverName, w.formName, w.viewLabel, w.showCloseButton, w.inputFields, w.outputFields, w.windowMode,
                 w.targetLocation, w.qualification, w.noMatchContinue, w.suppressEmptyList, w.message.messageText,
                 w.pollingInterval, w.reportString, w.sortList),
            "a b c 1 [1 none] [2 none] 20 d field3 0 1 e 4 f [5 1]");
  // Kinds 12 and 14, at indexes 11 and 13, both use closeAll. The last number is the lowest signed
  // 32-bit value, where the filter's service action has 12, so the map must be kept as signed.
  EXPECT_EQ(Show(a[10].commitFormName, a[11].closeAll, a[13].closeAll, a[15].continueButtonLabel, a[16].gotoAction.tag,
                 a[17].svcAction.svcRqstIdMap),
            "Ticket 1 0 Go on 1 -2147483648");
}

TEST_F(AllKinds, Escalation) {
  const auto escalation = parsed_.Escalation("Nightly");
  const ZQTimePattern& time = escalation->escalationTime.pattern;
  EXPECT_EQ(escalation->escalationTime.type, ZQ_ESCALATION_TIME_PATTERN);
  // The expected masks go through Show as well, so they can be written as bits: 0 and 30 for the
  // days of the month, 1 and 5 in 34 for those of the week, 2 and 23 for the hours.
  EXPECT_EQ(Show(time.daysOfMonth, time.daysOfWeek, time.hoursOfDay, time.minute),
            Show(1 | 1 << 30, 34, 1 << 2 | 1 << 23, 15));
  const WorkflowCondition& condition = escalation->condition;
  EXPECT_EQ(Show(escalation->head.owner, condition.workflowConnect.formList, condition.enabled,
                 condition.runIfQualification, ShowEach(escalation->ifActions, kKindOf), escalation->elseActions.count),
            "ada [Ticket] 1 field23 [3] 0");
}

TEST_F(AllKinds, ContainerAndMenu) {
  const auto container = parsed_.Container("Pack");
  const auto owner = [](const ZQContainerOwnerObject& o) { return Show(o.ownerType, o.ownerName); };
  EXPECT_EQ(Show(container->head.owner, container->containerType, container->label, container->description,
                 container->access.subAdminAccessList, ShowEach(container->ownerObjectList, owner),
                 ShowEach(container->addOwnerObjectList, owner)),
            "ada 3 label description [3] [2 Ticket] [1 ]");
  const auto reference = [](const ZQReferenceStruct& r) {
    // An internal reference is known by its name, while another kind has an access list and a
    // value instead. The kind must be tested first, as the wrong branch would read members that do
    // not apply.
    const bool isInternal = r.kind == ZQ_REFERENCE_INTERNAL;
    return Show(r.label, r.description, r.referenceType,
                isInternal ? r.referenceName : Show(r.accessList, r.referenceValue));
  };
  EXPECT_EQ(ShowEach(container->referenceList, reference), "[a b 8 Logo, - - 32768 [4] 4(c)]");

  const auto menu = parsed_.Menu("Colours");
  // Brackets enclose a submenu: Warm holds Red with the value f00 and the submenu Other, which is
  // empty.
  EXPECT_EQ(Show(menu->head.owner, menu->refreshType, menu->definition.menuType, menu->definition.characterMenu),
            "ada 3 1 [Warm[Red=f00, Other[]], None]");
}

TEST_F(AllKinds, DistributedMappingAndPool) {
  const auto m = parsed_.Mapping("Mirror");
  // Nine different letters stand for nine texts, so a getter that swapped two of them would fail
  // here.
  EXPECT_EQ(Show(m->head.owner, m->fromForm, m->fromServer, m->toForm, m->toServer, m->mapping, m->returnMapping,
                 m->matchQualification, m->excludeFields, m->returnExcludeFields),
            "ada a b c d e f g h i");
  EXPECT_EQ(Show(m->enabled, m->updateCode, m->transferMode, m->mapType, m->returnMapType, m->defaultMap,
                 m->duplicateAction, m->patternMatch, m->requiredFields, m->retryTime),
            "1 4 3 2 1 0 2 1 0 60");
  const auto pool = parsed_.Pool("Pool");
  EXPECT_EQ(Show(pool->head.owner, pool->enabled, pool->defaultPool, pool->threadCount, pool->connection, pool->polling,
                 pool->pollingInterval),
            "ada 1 0 4 link 1 30");
}

TEST_F(AllKinds, ImageTakesItsSizeFromItsContent) {
  const auto image = [this](const char* name) {
    Owned<ImageRecord> r;
    // The getter takes the address of a void pointer, and the address of the record's uint8_t
    // pointer does not convert to that. The content therefore arrives in a local first.
    void* content = nullptr;
    EXPECT_EQ(GetImageFromXML(&parsed_.stream, name, nullptr, &r->imageType, &r->imageSize, &r->imageChecksum,
                              &r->head.modifiedDate, &r->description, r->head.owner, nullptr, nullptr, nullptr, nullptr,
                              &content, parsed_.status),
              ZQ_STATUS_OK);
    r->imageContent = static_cast<uint8_t*>(content);
    return Show(r->imageType, r->imageChecksum, r->head.modifiedDate, r->description, r->head.owner, r->imageSize,
                ShowBytes(r->imageContent, r->imageSize));
  };
  // The content is four bytes, GIF and a zero. The zero is appended to a std::string because a
  // plain literal would end before it in the comparison.
  EXPECT_EQ(image("Logo"), std::string("GIF sum 240 description ada 4 GIF") + '\0');
  // The stated size of 1000 has no content behind it, and the getter must give 0, the number of
  // bytes really there.
  ASSERT_EQ(parsed_.Parse("<image><imageSize>1000</imageSize><imageContent/></image>"), 0);
  EXPECT_EQ(image(""), "- - 0 -  0 ");
}

TEST_F(AllKinds, LockBlockLendsItsDefinition) {
  const auto lock = [this](const char* name) {
    Owned<ZQObjectNameList> objects;
    // Nothing here frees the definition, as the getter lends it. Its text is copied into the
    // returned string before the next Parse replaces the document.
    uint8_t* definition = nullptr;
    // Both numbers start at 1, a value none of the cases expects, so a getter that left them
    // untouched would be noticed.
    uint32_t version = 1;
    uint32_t encoding = 1;
    EXPECT_EQ(GetLockBlockFromXML(&parsed_.stream, name, &*objects, &definition, &version, &encoding, parsed_.status),
              0);
    const auto object = [](const auto& o) { return Show(o.objectType, o.subType, o.name, o.applicationName); };
    return Show(ShowEach(*objects, object), reinterpret_cast<const char*>(definition), version, encoding);
  };
  EXPECT_EQ(lock("Lock"), "[1073741836 2 Secret Locked, 0 0  ] secret 12 65");
  ASSERT_EQ(parsed_.Parse("<lockBlock><encryptedDefinition/></lockBlock>"), 0);
  // An empty definition and a missing one differ. The empty one is an empty text with encoding
  // 4294967295, all 32 bits set; without the element the pointer shows as a dash and the encoding
  // is 0.
  EXPECT_EQ(lock(""), "[]  0 4294967295");
  ASSERT_EQ(parsed_.Parse("<lockBlock/>"), 0);
  EXPECT_EQ(lock(""), "[] - 0 0");
}

}  // namespace
}  // namespace zqxml::test
