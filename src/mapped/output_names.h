#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mapped/mapping.h"
#include "xml/element.h"

namespace zqxml {

// The names of a reply's elements and attributes. Namespaces get the prefixes ns0, ns1 ... in the order of first use.
class OutputNames {
 public:
  explicit OutputNames(Dialect dialect) : dialect_(dialect) {}

  // An empty URI gives the name as it is; another must outlive this object. Throws the XML library's DOM exception
  // for a name that would make the reply ill-formed.
  std::string QualifiedName(std::u16string_view namespaceUri, std::u16string_view name);

  // Declares every prefix given out, and those of XML Schema.
  void DeclareNamespaces(Element documentElement) const;

 private:
  std::string NamespacePrefixFor(std::u16string_view namespaceUri);

  Dialect dialect_;
  std::vector<std::u16string_view> namespaceUris_;
};

}  // namespace zqxml
