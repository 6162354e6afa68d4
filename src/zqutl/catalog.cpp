/*
 * Opens a message catalog, first in a folder beside the library and then by the C library's own
 * search, and fetches texts from it. The directory is found once at load and shared by all
 * catalogs; opening never throws, so a missing catalog shows in IsOpen.
 */
#include "zqutl/catalog.h"

#include <dlfcn.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zqxml {
namespace {

using Path = std::array<char, PATH_MAX>;

Path FindLibraryDirectory() noexcept {
  Path path{};
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&FindLibraryDirectory), &library) == 0 ||
      realpath(library.dli_fname, path.data()) == nullptr) {
    return {};
  }
  *std::strrchr(path.data(), '/') = '\0';
  return path;
}

// Resolved at load: the loader's path may be relative, and the host may change directory later.
const Path kLibraryDirectory = FindLibraryDirectory();

// catopen reports failure as -1, not as a null pointer.
bool IsValid(nl_catd catalog) { return reinterpret_cast<intptr_t>(catalog) != -1; }

nl_catd OpenCatalog(const char* fileName) {
  Path path;
  const int length =
      std::snprintf(path.data(), path.size(), "%s/" ZQXML_CATALOG_DIRECTORY "/%s", kLibraryDirectory.data(), fileName);
  // A path that was cut off could name another file, so it is not tried.
  if (static_cast<size_t>(length) < path.size()) {
    if (nl_catd catalog = catopen(path.data(), 0); IsValid(catalog)) return catalog;
  }
  return catopen(fileName, 0);
}

}  // namespace

Catalog::Catalog(const char* fileName) noexcept : catalog_(OpenCatalog(fileName)) {}

Catalog::~Catalog() {
  if (IsOpen()) catclose(catalog_);
}

bool Catalog::IsOpen() const noexcept { return IsValid(catalog_); }

// When the catalog is not open or lacks the message, catgets returns defaultText itself, whose
// lifetime is then the caller's matter.
const char* Catalog::GetCatalogMessage(int set, uint32_t number, const char* defaultText) const noexcept {
  return catgets(catalog_, set, static_cast<int>(number), defaultText);
}

}  // namespace zqxml
