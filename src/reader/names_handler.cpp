/*
 * Walks a document and notes the type, name and application of each object under the root, without
 * reading its payload. The entry being filled doubles as the state: while it has no type, elements
 * may open an object, and once it has one they can only add to that object. Elements of no
 * interest become groups, so their contents pass through the same switches instead of being
 * refused. At the object's end tag the entry moves to the list or is released.
 */
#include "reader/names_handler.h"

#include <utility>

#include "reader/objects/lock_block.h"
#include "structs/items.h"

namespace zqxml {

Role ZQXMLGetNamesHandler::StartElement(Token token) {
  // Captured form data may hold elements of any name. Without this check a "formName" in there
  // could be taken for the name of the object.
  if (inCapture_) return Role::Group();
  if (token == Token::root) return OpenRoot();
  return entry_->objectType == ZQ_OBJECT_NONE ? StartOutsideObject(token) : StartInsideObject(token);
}

Role ZQXMLGetNamesHandler::StartOutsideObject(Token token) {
  // Reached only while no object is open, so a "vui" inside a form, for example, does not start an
  // entry of its own.
  switch (token) {
    case Token::application: return OpenApplication();
    case Token::form: return OpenObject(ZQ_OBJECT_FORM);
    case Token::vui: return OpenObject(ZQ_OBJECT_VUI);
    case Token::filter: return OpenObject(ZQ_OBJECT_FILTER);
    case Token::activeLink: return OpenObject(ZQ_OBJECT_ACTIVE_LINK);
    case Token::escalation: return OpenObject(ZQ_OBJECT_ESCALATION);
    case Token::container: return OpenObject(ZQ_OBJECT_CONTAINER);
    case Token::menu: return OpenObject(ZQ_OBJECT_MENU);
    case Token::distributedMapping: return OpenObject(ZQ_OBJECT_DISTRIBUTED_MAPPING);
    case Token::distributedPool: return OpenObject(ZQ_OBJECT_DISTRIBUTED_POOL);
    case Token::image: return OpenObject(ZQ_OBJECT_IMAGE);
    case Token::formData: return OpenObject(ZQ_OBJECT_FORM_DATA);
    case Token::lockBlock: return OpenObject(ZQ_OBJECT_LOCK_BLOCK);
    default: return Role::Group();
  }
}

Role ZQXMLGetNamesHandler::StartInsideObject(Token token) {
  switch (token) {
    // The first of these names the object, whatever its kind.
    case Token::formName:
    case Token::filterName:
    case Token::activeLinkName:
    case Token::escalationName:
    case Token::containerName:
    case Token::menuName:
    case Token::distributedMappingName:
    case Token::distributedPoolName:
    case Token::imageName:
    // The exchange returns the old flag: the first name element finds false and is stored, later
    // ones find true and are passed over. In a filter, a "formName" after "filterName" thus leaves
    // the name alone.
    case Token::lockBlockName: return std::exchange(isNamed_, true) ? Role::Group() : AsText(entry_->name);
    // As the parse reads it: a container without one has the type 0.
    case Token::containerType:
      return entry_->objectType == ZQ_OBJECT_CONTAINER ? AsKeyword(entry_->subType, EnumCategory::ContainerType)
                                                       : Role::Group();
    case Token::dataMapping:
    // In objects of other kinds these are ordinary elements, and their contents are walked like
    // the rest.
    case Token::dataBlock: return entry_->objectType == ZQ_OBJECT_FORM_DATA ? OpenCapture() : Role::Group();
    case Token::objectList: return entry_->objectType == ZQ_OBJECT_LOCK_BLOCK ? OpenObjectList() : Role::Group();
    case Token::object:
      // An "object" outside the lock block's list adds no child.
      if (inObjectList_) ReadLockedObject(context_, applicationName_, AppendItem(entry_->children));
      return Role::Group();
    default: return Role::Group();
  }
}

Role ZQXMLGetNamesHandler::OpenObject(ZQParsedObjectType type) {
  entry_->objectType = type;
  // A container starts at 0 because its type element may be missing; the other kinds have no
  // sub-type at all.
  entry_->subType = type == ZQ_OBJECT_CONTAINER ? 0 : ZQ_NO_SUB_TYPE;
  CopyBounded(entry_->applicationName, applicationName_);
  // The flag outlives the entry, so each object has to reset it or its name would be skipped.
  isNamed_ = false;
  return Role::Group([this] { EndObject(); });
}

Role ZQXMLGetNamesHandler::OpenCapture() {
  inCapture_ = true;
  return Role::Group([this] { inCapture_ = false; });
}

Role ZQXMLGetNamesHandler::OpenObjectList() {
  // A repeated list replaces the children of the earlier one.
  Release(entry_->children);
  inObjectList_ = true;
  return Role::Group([this] { inObjectList_ = false; });
}

void ZQXMLGetNamesHandler::EndObject() {
  // Both branches leave the entry without a type, which sends the next element back to
  // StartOutsideObject().
  if (inRoot_) {
    ZQObjectNameEntry& listed = AppendItem(names_);
    listed = entry_.Take();
  } else {
    Release(*entry_);
  }
}

}  // namespace zqxml
