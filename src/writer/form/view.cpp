/*
 * Writes views, either as a list inside a form or as an object of their own together with the
 * display instances of fields. WriteViewList serves both uses, with WriteSchemaObject as the other
 * caller.
 */
#include "writer/form/view.h"

#include "writer/common/change_history.h"
#include "writer/common/lists.h"
#include "writer/common/object_head.h"
#include "writer/common/optional_parts.h"
#include "writer/form/display_instance.h"

namespace zqxml {
namespace {

void WriteVuiElement(Element parent, const ZQViewStruct& view) {
  parent.AddText(Token::viewName, view.viewName);
  parent.AddUnsigned(Token::viewID, view.viewId);
  // Not tested for empty text first, unlike the owner in a field's definition.
  parent.AddText(Token::owner, view.owner);
  parent.AddText(Token::lastModifiedBy, view.lastModifiedBy);
  parent.AddDateTime(Token::modifiedDate, view.modifiedDate);
  AddIfGiven(parent, Token::helpText, view.helpText);
  AddChangeHistory(parent, view.changeHistory);
  AddIfHasItems(parent, Token::properties, &view.properties, WritePropList);
  AddObjectProperties(parent, &view.objectProperties);
  AddIfNotEmpty(parent, Token::locale, view.locale);
  parent.AddKeyword(Token::vuiType, EnumCategory::VuiType, view.vuiType);
}

void WriteFieldDisplayInstances(Element parent, const ZQFieldList& fields, const ViewFilter& views) {
  for (const ZQFieldStruct& item : Items(fields)) {
    // Added before the instances are looked at, so a field with none to show still appears with
    // its id.
    const Element field = parent.Add(Token::field);
    field.AddSigned(Token::fieldID, item.fieldId);
    AddDisplayInstanceList(field, item.displayInstanceList, views);
  }
}

}  // namespace

void WriteVuiObject(Element object, const VuiParts& vui) {
  AddIfNotEmpty(object, Token::formName, vui.formName);
  AddDateTimeIfGiven(object, Token::modifiedDate, vui.modifiedDate);
  AddIfGiven(object, Token::views, vui.views, WriteViewList);
  // The list of views doubles as the filter: with views 3 and 7, an instance for view 5 is
  // dropped, and without a list all instances are written.
  if (vui.fields != nullptr) WriteFieldDisplayInstances(object.Add(Token::fields), *vui.fields, ViewFilter(vui.views));
}

void WriteViewList(Element parent, const ZQViewList& views) {
  for (const ZQViewStruct& view : Items(views)) WriteVuiElement(parent.Add(Token::view), view);
}

}  // namespace zqxml
