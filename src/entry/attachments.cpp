/*
 * Converts attachments and their locations to and from <attachValue>. Both readers share
 * ReadLocation, where locType decides whether a file name or a Base64 buffer is looked for; they
 * differ in which of several filled candidates wins. The writer for a field puts down only the
 * name and the two sizes, the one for a reply also the content or the file name.
 */
#include "entry/attachments.h"

#include <new>

#include "entry/reading.h"
#include "util/base64.h"
#include "util/exception.h"

namespace zqxml {
namespace {

void WriteBuffer(Element attachValue, std::span<const uint8_t> bytes) {
  // The size of the raw bytes, not of the longer Base64 text.
  attachValue.SetAttribute("origSize", FormatSigned(static_cast<uint32_t>(bytes.size())));
  try {
    attachValue.Add("buffer").AppendCData(Base64EncodeLines(bytes));
  } catch (const std::bad_alloc&) {
    throw ZQXMLException(Message::NoMemory, "Could not load the attached data into XML document.");
  }
}

// Where peers put the name into CDATA, the text around it is only layout.
std::string FileNameText(const DomElement& fileName) {
  std::string whole = LeafText(fileName);
  std::string name;
  bool hasCData = false;
  // Sections are joined in order: a line break, the sections "a.t" and "xt" and another line break
  // give "a.txt". Even an empty section sets hasCData, so the layout around it is not taken for a
  // name.
  for (const xercesc::DOMNode* child = fileName.getFirstChild(); child != nullptr; child = child->getNextSibling()) {
    if (child->getNodeType() != xercesc::DOMNode::CDATA_SECTION_NODE) continue;
    AppendRestoringControlChars(ViewOf(child->getNodeValue()), name);
    hasCData = true;
  }
  return hasCData ? name : whole;
}

enum class Pick { First, Last };

// Among the children of that name that are not empty.
const DomElement* FindContent(const DomElement& attachValue, std::u16string_view name, Pick pick) {
  const DomElement* content = nullptr;
  for (const DomElement& child : ChildElements(attachValue)) {
    // An empty <buffer/> is passed over, so it cannot hide a filled one before or after it.
    if (NameOf(child) != name || !child.hasChildNodes()) continue;
    content = &child;
    if (pick == Pick::First) break;
  }
  return content;
}

void ReadLocation(const DomElement& attachValue, Pick pick, ZQAttachLocation& location) {
  // Without the attribute, or with another type, neither branch runs and the rest of the location
  // stays zero as the caller passed it.
  location.locType = NumberAttribute(attachValue, u"locType").value_or(ZQ_LOCATION_NONE);
  if (location.locType == ZQ_LOCATION_FILE) {
    const DomElement* const fileName = FindContent(attachValue, u"fileName", pick);
    // A file location without a filled element still gets a text, the empty one, while a buffer
    // without one stays zero.
    location.fileName = DuplicateText(fileName != nullptr ? FileNameText(*fileName) : "");
  } else if (location.locType == ZQ_LOCATION_BUFFER) {
    const DomElement* const buffer = FindContent(attachValue, u"buffer", pick);
    if (buffer != nullptr) ReadBase64(*buffer, location.buffer.size, location.buffer.data);
  }
}

}  // namespace

void WriteFieldAttachment(Element field, const ZQAttachment& attachment) {
  field.AppendText("\n");
  const Element attachValue = field.Add("attachValue");
  attachValue.SetAttribute("fileName", attachment.name);
  attachValue.SetAttribute("origSize", FormatSigned(attachment.originalSize));
  attachValue.SetAttribute("compSize", FormatSigned(attachment.compressedSize));
}

void WriteAttachValue(Element reply, const ZQAttachLocation& location) {
  const Element attachValue = reply.Add("attachValue");
  attachValue.SetAttribute("locType", FormatSigned(location.locType));
  if (location.locType == ZQ_LOCATION_BUFFER) {
    WriteBuffer(attachValue, Items(location.buffer));
  } else {
    // Locations other than a buffer get this element too, empty unless the type is a file.
    attachValue.AddText("fileName", location.locType == ZQ_LOCATION_FILE ? TextOf(location.fileName) : "");
  }
}

void ReadFieldAttachment(const DomElement& attachValue, ZQAttachment& attachment) {
  if (const std::optional<std::string> name = AttributeText(attachValue, u"fileName")) {
    attachment.name = DuplicateText(*name);
  }
  ReadNumberIfGiven(attachValue, u"origSize", attachment.originalSize);
  ReadNumberIfGiven(attachValue, u"compSize", attachment.compressedSize);
  ReadLocation(attachValue, Pick::First, attachment.location);
}

void ReadAttachValue(const DomElement& attachValue, ZQAttachLocation& location) {
  ReadLocation(attachValue, Pick::Last, location);
}

}  // namespace zqxml
