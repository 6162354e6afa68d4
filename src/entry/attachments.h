// The two forms of <attachValue>: in a field it describes an attachment, in the reply of get blob it holds the content.
// A file name in either is only ever text.
#pragma once

#include "xml/dom.h"
#include "xml/element.h"
#include "zqxml/values.h"

namespace zqxml {

void WriteFieldAttachment(Element field, const ZQAttachment& attachment);
void WriteAttachValue(Element reply, const ZQAttachLocation& location);

// Both fill a target that is all zero. Peers may give a field's attachment a location too.
void ReadFieldAttachment(const DomElement& attachValue, ZQAttachment& attachment);
void ReadAttachValue(const DomElement& attachValue, ZQAttachLocation& location);

}  // namespace zqxml
