#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "xml/element.h"
#include "zqxml/forms.h"

namespace zqxml {

// The views whose display instances are written.
class ViewFilter {
 public:
  // Without a list, every view.
  explicit ViewFilter(const ZQViewList* views = nullptr);

  bool Admits(uint32_t viewId) const;

 private:
  std::optional<std::vector<uint32_t>> sortedIds_;
};

// Nothing for a list that has neither an instance nor a common property.
void AddDisplayInstanceList(Element parent, const ZQDisplayInstanceList& list, const ViewFilter& views);

}  // namespace zqxml
