/*
 * Writes an image object, mixing parts of the common head with the image's own so that the
 * elements come in this order. That is why it picks the head's fields one by one and makes no call
 * to WriteObjectHead.
 */
#include "writer/objects/image.h"

#include "util/base64.h"
#include "writer/common/change_history.h"
#include "writer/common/optional_parts.h"

namespace zqxml {

void WriteImageObject(Element object, const ObjectHead& head, const ImageParts& image) {
  AddIfNotEmpty(object, Token::imageName, head.name);
  AddIfNotEmpty(object, Token::imageType, image.imageType);
  AddIfNotEmpty(object, Token::description, image.description);
  AddIfNotEmpty(object, Token::owner, head.owner);
  AddIfNotEmpty(object, Token::lastModifiedBy, head.lastModifiedBy);
  AddIfNotEmpty(object, Token::helpText, head.helpText);
  if (!TextOf(head.changeHistory).empty()) AddChangeHistory(object, head.changeHistory);
  AddObjectProperties(object, head.objectProperties);
  AddIfNotEmpty(object, Token::imageChecksum, image.checksum);
  AddDateTimeIfGiven(object, Token::modifiedDate, head.modifiedDate);
  // Size and content are written together or not at all. The size counts raw bytes: 5 bytes give
  // an imageSize of 5, though their Base64 text has 8 characters before any line breaks.
  if (image.content != nullptr) {
    // The size is that of what is written: 0 for a block without data.
    const std::span<const uint8_t> bytes = Items(*image.content);
    object.AddUnsigned(Token::imageSize, static_cast<uint32_t>(bytes.size()));
    object.AddText(Token::imageContent, Base64EncodeLines(bytes));
  }
}

}  // namespace zqxml
