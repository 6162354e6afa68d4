/*
 * Reads a notify action into its structure. The general elements go straight into their members,
 * while those about the mail, from its sender to the content template, go into a separate block of
 * options that Mail() supplies. Other elements are refused.
 */
#include "reader/workflow/notify.h"

#include "reader/common/lists.h"

namespace zqxml {

Role ZQXMLActionNotifyHandler::StartElement(Token token) {
  switch (token) {
    case Token::user: return AsText(result_.user);
    case Token::notifyText: return AsText(result_.notifyText);
    case Token::priority: return AsNumber(result_.priority);
    case Token::mechanism: return AsNumber(result_.mechanism);
    case Token::mechanismXRef: return AsNumber(result_.mechanismXRef);
    case Token::subject: return AsText(result_.subject);
    case Token::fieldIncludeType: return AsKeyword(result_.fieldIncludeType, EnumCategory::FieldIncludeType);
    case Token::fieldIDList: return Child<ZQXMLInternalIDListHandler>(result_.fieldIds);
    case Token::behavior: return AsNumber(result_.behavior);
    case Token::permission: return AsNumber(result_.permission);
    // Mail() is called from here to contentTemplate and nowhere else, so a notification without
    // these elements never asks for the block, while a single one of them, even an empty one,
    // does.
    case Token::from: return AsText(Mail().from);
    case Token::replyTo: return AsText(Mail().replyTo);
    case Token::cc: return AsText(Mail().cc);
    case Token::bcc: return AsText(Mail().bcc);
    case Token::organization: return AsText(Mail().organization);
    case Token::mailboxName: return AsText(Mail().mailboxName);
    case Token::headerTemplate: return AsText(Mail().headerTemplate);
    case Token::footerTemplate: return AsText(Mail().footerTemplate);
    case Token::contentTemplate: return AsText(Mail().contentTemplate);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
