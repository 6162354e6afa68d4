/*
 * Tries the permission and administrator lists of a form or container first and leaves other
 * elements to StartHeadElement, which refuses what it does not know. The lists to set and the
 * lists to add go to separate members of AccessLists.
 */
#include "reader/common/object_head.h"

namespace zqxml {

Role StartAccessOrHeadElement(ZQXMLBaseHandler& handler, Token token, AccessLists& access, ObjectHead& head) {
  switch (token) {
    case Token::viewPermissionList: return handler.Child<ZQXMLPermListHandler>(access.viewPermissionList);
    case Token::addViewPermissionList: return handler.Child<ZQXMLPermListHandler>(access.addViewPermissionList);
    case Token::subAdminAccessList: return handler.Child<ZQXMLInternalIDListHandler>(access.subAdminAccessList);
    case Token::addSubAdminAccessList: return handler.Child<ZQXMLInternalIDListHandler>(access.addSubAdminAccessList);
    default: return StartHeadElement(handler, token, head);
  }
}

}  // namespace zqxml
