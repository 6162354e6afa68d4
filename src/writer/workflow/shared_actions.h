// The actions that active links share with filters and escalations. Each function fills the element of its kind.
#pragma once

#include "xml/element.h"
#include "zqxml/actions.h"

namespace zqxml {

void WriteSetFields(Element parent, const ZQSetFieldsStruct& action);
void WritePushFields(Element parent, const ZQPushFieldsStruct& action);
void WriteSQLAction(Element parent, const ZQSQLStruct& action);
void WriteExecutionOrder(Element parent, const ZQGotoActionStruct& target);
void WriteCallGuide(Element parent, const ZQCallGuideStruct& call);
void WriteServiceAction(Element parent, const ZQServiceStruct& service);

// Type, text and number. Active links know more types than filters do.
void WriteMessage(Element parent, EnumCategory types, const ZQMessageStruct& message);

// The fields that go to a service or window, and those that come back.
void AddInputAndOutputFields(Element parent, const ZQFieldAssignList& inputs, const ZQFieldAssignList& outputs);

}  // namespace zqxml
