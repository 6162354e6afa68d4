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

namespace zqxml {

template <class KindHandler, class Payload, class... Arguments>
Role ZQXMLRootHandler::Object(Arguments... arguments) {
  return Child<KindHandler>(objects_.NewParsedObject<Payload>(applicationName_), selection_, arguments...);
}

Role ZQXMLRootHandler::StartElement(Token token) {
  switch (token) {
    case Token::root: return OpenRoot();
    case Token::application: return OpenApplication();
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
    case Token::image: return Object<ZQXMLImageHandler, ImageRecord>();
    case Token::formData: return Object<ZQXMLFormDataHandler, FormDataRecord>(declaration_);
    case Token::lockBlock: return Object<ZQXMLLockBlockHandler, LockBlockRecord>();
    default: return Role::Refused();
  }
}

}  // namespace zqxml
