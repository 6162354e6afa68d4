/*
 * Reads a form by handing each of its larger parts to a handler bound to the matching member of
 * the result. Simple texts and numbers are written directly, so this class keeps no state of its
 * own between elements.
 */
#include "reader/form/form.h"

#include "reader/common/object_head.h"
#include "reader/form/archive_audit.h"
#include "reader/form/compound_form.h"
#include "reader/form/field.h"
#include "reader/form/form_lists.h"
#include "reader/form/view.h"

namespace zqxml {

Role ZQXMLFormHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::formName: return AsObjectName();
    case Token::compoundForm: return Child<ZQXMLCompoundFormHandler>(result_.compoundForm);
    case Token::resultListFields: return Child<ZQXMLResultListFieldsHandler>(result_.resultListFields);
    case Token::sortList: return Child<ZQXMLSortListHandler>(result_.sortList);
    // Both index lists have the same shape and share a handler; only the target differs.
    case Token::formIndexList: return Child<ZQXMLIndexListHandler>(result_.formIndexList);
    case Token::addFormIndexList: return Child<ZQXMLIndexListHandler>(result_.addFormIndexList);
    case Token::archive: return Child<ZQXMLArchiveInfoHandler>(result_.archive);
    case Token::audit: return Child<ZQXMLAuditInfoHandler>(result_.audit);
    case Token::defaultVUI: return AsText(result_.defaultVUI);
    case Token::views: return Child<ZQXMLViewListHandler>(result_.views);
    case Token::fields: return Child<ZQXMLFieldListHandler>(result_.fields);
    case Token::nextFieldID: return AsNumber(result_.nextFieldID);
    case Token::coreVersion: return AsNumber(result_.coreVersion);
    case Token::upgradeVersion: return AsNumber(result_.upgradeVersion);
    // Access and head elements are tried last, so a case added above takes its element away from
    // them.
    default: return StartAccessOrHeadElement(*this, token, result_.access, result_.head);
  }
}

}  // namespace zqxml
