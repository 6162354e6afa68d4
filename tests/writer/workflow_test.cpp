/*
 * Checks how assignments, filter actions, active link actions and the workflow objects that hold
 * them are written, down to the difference between an element that is empty and one that is
 * absent. Each table pairs a structure with its expected text or failure, and a loop writes the
 * structures one at a time through Written. AsAction and WrittenSource handle the enclosing
 * element, so that the rows show only what differs. The objects themselves go through Filter,
 * Escalation and ActiveLink.
 */
#include <gtest/gtest.h>

#include "writer/common/assignment.h"
#include "writer/workflow/active_link.h"
#include "writer/workflow/escalation.h"
#include "writer/workflow/filter.h"
#include "writer/workflow/filter_action_list.h"
#include "writer/workflow/link_action_list.h"
#include "writer/written.h"

namespace zqxml::test {
namespace {

// A failure leaves no XML to wrap, so its text passes through as it is and the tables can mix both
// outcomes.
std::string AsAction(const std::string& content) {
  return content.starts_with("fails") ? content : "<action>" + content + "</action>";
}

// What a source puts inside its holder, or "fails " and the message number.
std::string WrittenSource(const ZQAssignStruct& source) {
  const std::string written = Written([&](Element parent) { AddSource(parent, Token::fieldValue, kInAction, source); });
  constexpr std::string_view kStart = "<fieldValue>";
  constexpr std::string_view kEnd = "</fieldValue>";
  // A holder with nothing inside is written as a single tag, which has no start and end tags to
  // cut away.
  if (written == "<fieldValue/>") return "";
  // Text that does not begin with the holder is a failure, and is returned whole.
  if (!written.starts_with(kStart)) return written;
  // The start tag has 12 characters and the end tag 13, so a holder around "<field/>", 33
  // characters in all, leaves the 8 in between.
  return written.substr(kStart.size(), written.size() - kStart.size() - kEnd.size());
}

TEST(WriteAssignment, LeavesOutCodesThatAreZeroAndRefusesUnknownOnes) {
  // The sources below hold the addresses of these structures, which therefore have to stay alive
  // until the loop has run.
  ZQAssignFieldStruct field = {};
  ZQAssignFieldStruct badNoMatch = {.noMatchOption = 5};
  ZQAssignFieldStruct noCurrencyPart = {.tag = ZQ_OPERAND_CURRENCY_PART, .currencyPart = nullptr};
  ZQAssignSQLStruct badMultipleMatch = {.multipleMatchOption = 8};
  ZQAssignArithStruct noOperator = {};
  ZQAssignFunctionStruct noFunction = {};
  ZQAssignFunctionStruct decrypt = {.functionCode = 48};
  ZQAssignFunctionStruct nameless = {.functionCode = 51};
  // An empty text and a null one differ here: the empty item gets an empty element, while the
  // members left null get none.
  ZQDDEStruct dde = {.serviceName = Borrow("calc"), .item = Borrow("")};
  ZQDDEStruct badDde = {.action = 4};
  // The count says 2 but the list is null, and the writer must then leave the inputs out instead
  // of following the count.
  ZQAssignFilterAPIStruct noInputs = {"plugin", 2, nullptr, 1};

  // Unknown source types 0 and 9 write nothing, but an unknown code inside a known source is
  // refused. Null is treated by type: a null field gives an empty element, a null command an empty
  // text inside its process, and null arithmetic fails.
  const std::pair<ZQAssignStruct, const char*> cases[] = {
      {{.assignType = 0}, ""},
      {{.assignType = 9}, ""},
      {{.assignType = 2, .field = &field}, "<field><serverName></serverName><formName></formName></field>"},
      {{.assignType = 2, .field = nullptr}, "<field/>"},
      {{.assignType = 2, .field = &badNoMatch}, "fails 8943"},
      {{.assignType = 2, .field = &noCurrencyPart}, "fails 8943"},
      {{.assignType = 3, .command = nullptr}, "<process><command></command></process>"},
      {{.assignType = 4, .arithmetic = nullptr}, "fails 8943"},
      {{.assignType = 4, .arithmetic = &noOperator}, "fails 8943"},
      {{.assignType = 5, .function = &noFunction}, "<function/>"},
      {{.assignType = 5, .function = &decrypt}, "<function><functionType>decrpyt</functionType></function>"},
      {{.assignType = 5, .function = &nameless}, "fails 8943"},
      {{.assignType = 6, .dde = &dde}, "<dde><serviceName>calc</serviceName><item></item></dde>"},
      {{.assignType = 6, .dde = &badDde}, "fails 8943"},
      {{.assignType = 7, .sql = &badMultipleMatch}, "fails 8943"},
      {{.assignType = 8, .filterAPI = &noInputs},
       "<filterAPI><serviceName>plugin</serviceName><valueIndex>1</valueIndex></filterAPI>"},
  };
  for (const auto& [source, element] : cases) EXPECT_EQ(WrittenSource(source), element);
}

TEST(WriteFilterActions, TellEmptyFromAbsentAsPeersDo) {
  ZQNotifyMailOptions mail = {.cc = Borrow(""), .footerTemplate = Borrow("f"), .contentTemplate = Borrow("c")};
  // The largest 32-bit value must come out unsigned, as 4294967295, and the expected list has a
  // space after it.
  uint32_t id = 0xFFFFFFFF;
  // An input without a value. The guide call leaves out its whole input list for it, while the
  // service action writes its output field with an empty value.
  ZQFieldAssignStruct input = {.fieldId = 1};

  // Empty and null are not interchangeable, and the rule varies by element: a null user or subject
  // gives an empty element, the empty notification text gives none, and the empty cc is written
  // while the unset mail options are not. Codes 0 and 13, on either side of the actions known
  // here, fail with 135.
  std::pair<ZQFilterActionStruct, const char*> cases[] = {
      {{.action = 1, .notify = {nullptr, Borrow(""), 1, 2, 3, nullptr, 0, {1, &id}, 4, 5, &mail}},
       "<notify><user></user><priority>1</priority><mechanism>2</mechanism><mechanismXRef>3</mechanismXRef>"
       "<subject></subject><behavior>4</behavior><permission>5</permission><cc></cc>"
       "<contentTemplate>c</contentTemplate><footerTemplate>f</footerTemplate><fieldIncludeType>none</fieldIncludeType>"
       "<fieldIDList><fieldID>4294967295 </fieldID></fieldIDList></notify>"},
      {{.action = 1, .notify = {.fieldIncludeType = 4}}, "fails 8943"},
      {{.action = 2, .message = {ZQ_MESSAGE_TYPE_ERROR, -1, Borrow(""), 1}},
       "<message><messageType>error</messageType><messageNumber>-1</messageNumber></message>"},
      {{.action = 2, .message = {ZQ_MESSAGE_TYPE_PROMPT}}, "fails 8943"},
      {{.action = 4, .setFields = {}}, "<setFields><setFieldList/><sampleServer/><sampleForm/></setFields>"},
      {{.action = 8, .gotoAction = {0, 7}}, "<goto><executionOrder/></goto>"},
      {{.action = 8, .gotoAction = {5, 7}}, "fails 8943"},
      {{.action = 9, .callGuide = {.inputFields = {1, &input}}},
       "<callGuide><serverName></serverName><guideName></guideName><guideMode>0</guideMode>"
       "<loopTableFieldID>0</loopTableFieldID><sampleServer/><sampleGuide/></callGuide>"},
      {{.action = 12, .svcAction = {.svcRqstIdMap = -12, .outputFields = {1, &input}}},
       "<svcAction><svcServer></svcServer><svcSchema></svcSchema><svcRqstIdMap>-12</svcRqstIdMap><outputFieldList>"
       "<outputField><fieldID>1</fieldID><fieldValue/></outputField></outputFieldList>"
       "<svcSampleServer></svcSampleServer><svcSampleSchema></svcSampleSchema></svcAction>"},
      {{.action = 0}, "fails 135"},
      {{.action = 13}, "fails 135"},
  };
  // Each action is written as a list of one. The row is not const because the list takes a pointer
  // to an action that may be changed.
  for (auto& row : cases) {
    EXPECT_EQ(Written([&](Element parent) { WriteFilterActionList(parent, {1, &row.first}); }), AsAction(row.second));
  }
}

TEST(WriteActiveLinkActions, TellEmptyFromAbsentAsPeersDo) {
  // Of the three parameters only the last has a value with text in it, and only that one may
  // appear in the output. The empty and the null one are both dropped.
  ZQMacroParm parameters[] = {{"empty", Borrow("")}, {"null", nullptr}, {"given", Borrow("1")}};

  // Zero codes are written out as words, such as "unchanged" for the focus and "dialog" for the
  // window mode, while unknown codes are refused. A flag is true for any nonzero value, as the 2
  // for visible shows. An unknown action fails with 190 here, not with the 135 of filters.
  std::pair<ZQActLinkActionStruct, const char*> cases[] = {
      {{.action = 1, .macro = {"m", nullptr, 3, parameters}},
       "<macro><macroName>m</macroName><macroText></macroText><macroParameterList>"
       "<macroParameter><name>given</name><value>1</value></macroParameter></macroParameterList></macro>"},
      {{.action = 4, .message = {.messageType = 3}}, "fails 8943"},
      {{.action = 5, .changeField = {1, 2, Borrow("")}},
       "<changeField><fieldID>2</fieldID><propertyList/><focus>unchanged</focus>"
       "<accessOption>unchanged</accessOption><option>1</option></changeField>"},
      {{.action = 5, .changeField = {.focus = 2}}, "fails 8943"},
      {{.action = 5, .changeField = {.accessOption = 4}}, "fails 8943"},
      {{.action = 6, .dde = {.action = 4}}, "fails 8943"},
      {{.action = 9, .oleAutomation = {.visible = 2}},
       "<oleAutomation><automationServerName></automationServerName><classID></classID><action></action>"
       "<visible>true</visible><comMethodList/></oleAutomation>"},
      {{.action = 10, .openWindow = {.suppressEmptyList = 1}},
       "<openWindow><serverName></serverName><formName></formName><viewLabel></viewLabel>"
       "<showCloseButton>false</showCloseButton><windowMode>dialog</windowMode><targetLocation></targetLocation>"
       "<qualification/><noMatchContinue>false</noMatchContinue><suppressEmptyList>true</suppressEmptyList>"
       "<message><messageType>note</messageType><messageNumber>0</messageNumber><usePromptPane>false</usePromptPane>"
       "</message><pollingInterval>0</pollingInterval><sortList/></openWindow>"},
      {{.action = 10, .openWindow = {.windowMode = 21}}, "fails 8943"},
      {{.action = 10, .openWindow = {.message = {.messageType = 4}}}, "fails 8943"},
      {{.action = 16, .continueButtonLabel = nullptr}, "<wait/>"},
      {{.action = 19}, "fails 190"},
  };
  for (auto& row : cases) {
    EXPECT_EQ(Written([&](Element parent) {
                WriteActiveLinkActionList(parent, {1, &row.first});
              }),
              AsAction(row.second));
  }
}

// Parts that a test does not name stay null and write nothing, so the result holds only what the
// test sets. The two helpers below work likewise.
std::string Filter(const FilterParts& parts) {
  return Written([&](Element object) { WriteFilterObject(object, {}, parts); });
}

std::string Escalation(const EscalationParts& parts) {
  return Written([&](Element object) { WriteEscalationObject(object, {}, parts); });
}

std::string ActiveLink(const ActiveLinkParts& parts) {
  return Written([&](Element object) { WriteActiveLinkObject(object, {}, parts); });
}

TEST(WriteWorkflow, SpellsExecuteOn) {
  // A bit that has no word in either list. The filter then writes an empty element, but the active
  // link writes "none".
  const uint32_t wordless = 1U << 29;
  // The same three bits read differently by object. The filter has words for two of them and
  // passes over the third in silence; the active link has a word for each.
  const uint32_t bits = 64 | 128 | 1;
  EXPECT_EQ(Filter({.executeOn = &wordless}), "<executeOn></executeOn>");
  EXPECT_EQ(Filter({.executeOn = &bits}), "<executeOn>getEntry svcAction</executeOn>");
  EXPECT_EQ(ActiveLink({.executeOn = &wordless}), "<executeOn>none</executeOn>");
  EXPECT_EQ(ActiveLink({.executeOn = &bits}), "<executeOn>button menuChoice menuOpen</executeOn>");
}

TEST(WriteWorkflow, LeavesOutEmptyParts) {
  // Counts that promise entries behind a null pointer must be treated as empty lists, here and for
  // the actions below.
  ZQNameList noNames = {2, nullptr};
  const ZQWorkflowConnectStruct withoutList = {ZQ_WORKFLOW_CONNECT_FORM_LIST, nullptr};
  const ZQWorkflowConnectStruct withoutNames = {ZQ_WORKFLOW_CONNECT_FORM_LIST, &noNames};
  const ZQInternalIDList noGroups = {};
  const ZQQualifierStruct always = {};
  const ZQActLinkActionList noActions = {1, nullptr};
  const ZQSupportFileList noFiles = {};
  // Every part is present but has nothing in it, and only the error handler's name leaves a trace,
  // since an empty name is still written.
  EXPECT_EQ(ActiveLink({.forms = {&withoutList, &withoutNames},
                        .accessList = &noGroups,
                        .rule = {nullptr, &always, &noActions, &noActions},
                        .supportFiles = &noFiles,
                        .errorHandler = {nullptr, ""}}),
            "<errorHandlerName></errorHandlerName>");

  // An unknown time type is not refused: its element is written with nothing inside.
  const ZQEscalationTimeStruct unknownTime = {.type = 3};
  EXPECT_EQ(Escalation({.time = &unknownTime}), "<escalationTime/>");
}

TEST(WriteWorkflow, HasANumberOfItsOwnForAnEscalationsUnknownAction) {
  // One action list goes to both objects, so the different numbers can only come from the object
  // that holds it.
  ZQFilterActionStruct unknown = {.action = 13};
  const ZQFilterActionList actions = {1, &unknown};
  EXPECT_EQ(Filter({.rule = {.elseActions = &actions}}), "fails 135");
  EXPECT_EQ(Escalation({.rule = {.elseActions = &actions}}), "fails 422");
}

TEST(WriteWorkflow, WritesSupportFilesWithoutTheirTime) {
  // The date is set so that the expected text, which has no element for it, proves that it is left
  // out.
  ZQSupportFileStruct file = {.fileType = 5, .fileId = 7, .modifiedDate = 1000};
  const ZQSupportFileList files = {1, &file};
  EXPECT_EQ(ActiveLink({.supportFiles = &files}),
            "<supportFileList><supportFile><fileType>vendor</fileType><fileID>7</fileID><content></content>"
            "</supportFile></supportFileList>");
  // The list points to this structure, so the next call sees the new type.
  file.fileType = 6;
  EXPECT_EQ(ActiveLink({.supportFiles = &files}), "fails 8943");
}

}  // namespace
}  // namespace zqxml::test
