/*
 * Declares the image writer and its parts, where a null content means no size and no data
 * elements.
 */
#pragma once

#include "writer/common/object_head.h"
#include "zqxml/values.h"

namespace zqxml {

struct ImageParts {
  const char* imageType;
  const char* description;
  const char* checksum;
  const ZQAttachBuffer* content;
};

void WriteImageObject(Element object, const ObjectHead& head, const ImageParts& image);

}  // namespace zqxml
