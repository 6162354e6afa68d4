/*
 * Turns each object element of a definition document into a new record and the handler that fills
 * it. StartElement may look at a token twice: the outer root, application and image are dealt with
 * first, as they do not settle the version. The first other element does, and is then matched to
 * its own handler. Records are added in document order, under the current application name.
 */
#include "reader/root_handler.h"

#include "reader/form/field.h"
#include "reader/form/form.h"
#include "reader/form/view.h"
#include "reader/objects/container.h"
#include "reader/objects/distributed.h"
#include "reader/objects/form_data.h"
#include "reader/objects/image.h"
#include "reader/objects/lock_block.h"
#include "reader/objects/menu.h"
#include "reader/workflow/active_link.h"
#include "reader/workflow/escalation.h"
#include "reader/workflow/filter.h"
#include "util/numbers.h"
#include "xml/transcode.h"

namespace zqxml {

template <class KindHandler, class Payload, class... Arguments>
Role ZQXMLRootHandler::Object(Arguments... arguments) {
  // NewParsedObject first drops the previous record if it was turned down, so references to that
  // one must no longer be used.
  return Child<KindHandler>(objects_.NewParsedObject<Payload>(applicationName_), selection_, arguments...);
}

std::optional<uint32_t> ZQXMLRootHandler::StatedVersion() const {
  const XMLCh* const value = context_.attributes->getValue(u"zqDocVersion");
  // A missing attribute and a stated 0 remain different for MeetVersion.
  if (value == nullptr) return std::nullopt;
  return ParseUnsigned(ToLocalLossy(ViewOf(value)));
}

Role ZQXMLRootHandler::StartElement(Token token) {
  switch (token) {
    case Token::root:
      // A root met while inRoot_ is set goes on to the second switch.
      if (!inRoot_) return OpenRoot();
      break;
    case Token::application: return OpenApplication();
    case Token::image: return Object<ZQXMLImageHandler, ImageRecord>();
    default: break;
  }
  // The exchange lets this run once. In a root with an image and then two forms, the first form's
  // version is met and the second's is not looked at.
  if (!std::exchange(isVersionMet_, true)) document_.MeetVersion(StatedVersion());
  switch (token) {
    case Token::root: return OpenRoot();
    case Token::form: return Object<ZQXMLFormHandler, FormRecord>();
    case Token::field: return Object<ZQXMLFieldObjectHandler, FieldRecord>();
    case Token::vui: return Object<ZQXMLVUIHandler, VUIRecord>();
    case Token::filter: return Object<ZQXMLFilterHandler, FilterRecord>();
    case Token::activeLink: return Object<ZQXMLActLinkHandler, ActiveLinkRecord>();
    case Token::escalation: return Object<ZQXMLEscalationHandler, EscalationRecord>();
    case Token::container: return Object<ZQXMLContainerHandler, ContainerRecord>();
    case Token::menu: return Object<ZQXMLMenuHandler, MenuRecord>();
    case Token::distributedMapping: return Object<ZQXMLDSOMappingHandler, DSOMappingRecord>();
    case Token::distributedPool: return Object<ZQXMLDSOPoolHandler, DSOPoolRecord>();
    case Token::formData: return Object<ZQXMLFormDataHandler, FormDataRecord>(document_.Declaration());
    case Token::lockBlock: return Object<ZQXMLLockBlockHandler, LockBlockRecord>();
    default: return Role::Refused();
  }
}

}  // namespace zqxml
