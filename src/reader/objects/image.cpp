/*
 * Routes the elements inside an image to the members of its ImageRecord and leaves those it does
 * not name to StartHeadElement, which gets the record's head.
 */
#include "reader/objects/image.h"

#include "reader/common/object_head.h"

namespace zqxml {

Role ZQXMLImageHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::imageName: return AsObjectName();
    case Token::imageType: return AsText(result_.imageType);
    case Token::imageChecksum: return AsText(result_.imageChecksum);
    case Token::description: return AsText(result_.description);
    case Token::imageSize: return Role::Group();  // Only the content can be trusted for the size.
    // The two must match, as VisitOwned passes imageSize as the count for imageContent.
    case Token::imageContent: return AsBytes(result_.imageSize, result_.imageContent);
    default: return StartHeadElement(*this, token, result_.head);
  }
}

}  // namespace zqxml
