/*
 * Writes a filter: head, order, forms, run conditions, rule and error handler, in that order.
 */
#include "writer/workflow/filter.h"

#include "writer/common/masks.h"
#include "writer/workflow/filter_action_list.h"

namespace zqxml {
namespace {

void WriteFilterExecuteOn(Element parent, const uint32_t& mask) {
  // Text without words is appended as it is; an active link would write none in its place.
  parent.AppendText(FormatMask(EnumCategory::FilterExecuteOn, mask));
}

}  // namespace

void WriteFilterObject(Element object, const ObjectHead& head, const FilterParts& filter) {
  WriteObjectHead(object, Token::filterName, head);
  AddSignedIfGiven(object, Token::executionOrder, filter.executionOrder);
  AddForms(object, filter.forms);
  AddIfGiven(object, Token::executeOn, filter.executeOn, WriteFilterExecuteOn);
  AddRule(object, filter.rule, WriteFilterActionList);
  AddErrorHandler(object, filter.errorHandler);
}

}  // namespace zqxml
