#pragma once

#include "xml/element.h"

namespace zqxml {

// The server and form that a design tool shows in place of those that are chosen at run time.
template <class Record>
void AddSampleNames(Element parent, const Record& record) {
  parent.AddTextIfAny(Token::sampleServer, record.sampleServer);
  parent.AddTextIfAny(Token::sampleForm, record.sampleForm);
}

}  // namespace zqxml
