#pragma once

#include <nl_types.h>

#include <cstdint>

namespace zqxml {

// An open message catalog. It is looked for in the folder ZQXML_CATALOG_DIRECTORY ("zqxml" and the major version)
// beside the library, or beside the program that its objects are linked into, then along NLSPATH.
class Catalog {
 public:
  explicit Catalog(const char* fileName) noexcept;
  ~Catalog();
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  bool IsOpen() const noexcept;

  // The text lives as long as the catalog.
  const char* GetCatalogMessage(int set, uint32_t number, const char* defaultText) const noexcept;

 private:
  nl_catd catalog_;
};

}  // namespace zqxml
