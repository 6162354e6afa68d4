#pragma once

#include "xml/element.h"
#include "zqxml/active_links.h"

namespace zqxml {

// Throws Message::BadActiveLinkAction for an unknown kind of action.
void WriteActiveLinkActionList(Element parent, const ZQActLinkActionList& actions);

}  // namespace zqxml
