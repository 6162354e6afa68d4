/*
 * Checks a step down and returns a new depth, leaving the old one usable for siblings.
 */
#include "writer/common/depth.h"

#include <string>

#include "util/exception.h"

namespace zqxml {

ReaderDepth ReaderDepth::Deeper(std::string_view name, uint32_t levels) const {
  // Reaching the limit itself is allowed, and 0 levels never throw.
  if (limit_ - reached_ < levels) {
    throw ZQXMLException(Message::ElementNotAllowed,
                         "<" + std::string(name) + "> is nested more than " + std::to_string(limit_) + " levels deep");
  }
  return {reached_ + levels, limit_, countsEveryStructure_};
}

}  // namespace zqxml
