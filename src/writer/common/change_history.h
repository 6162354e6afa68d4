#pragma once

#include "xml/element.h"

namespace zqxml {

// Nothing for null. Throws Message::BadDiary for an entry that is cut short.
void AddChangeHistory(Element object, const char* diary);

}  // namespace zqxml
