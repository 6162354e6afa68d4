/*
 * Supplies test documents from data files, generated text and temporary directories. File errors
 * surface as exceptions, except during cleanup.
 */
#include "support/documents.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zqxml::test {

std::string DataPath(std::string_view name) {
  return (std::filesystem::path(ZQXML_TEST_DATA) / name).lexically_normal();
}

std::string ReadData(std::string_view name) { return ReadFile(DataPath(name)); }

std::string ReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  // An empty file sets the fail bit on bytes, yet str() still returns an empty string.
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + path.string());
}

std::string Repeat(std::string_view text, size_t count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

// Recurses on what follows the first slash: "a x='1'/b" without content gives "<a x='1'><b/></a>".
// Attribute values therefore cannot contain a slash.
std::string Nest(std::string_view path, const std::string& content) {
  const size_t slash = path.find('/');
  const std::string tag(path.substr(0, slash));
  const std::string inner = slash == std::string_view::npos ? content : Nest(path.substr(slash + 1), content);
  // The closing tag stops at the first space, which drops the attributes.
  return inner.empty() ? "<" + tag + "/>" : "<" + tag + ">" + inner + "</" + tag.substr(0, tag.find(' ')) + ">";
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "zqxml-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // Selects the overload that reports errors here, since a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zqxml::test
