#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "zqxml/documents.h"

namespace zqxml::test {

// Paths are relative to tests/data.
std::string DataPath(std::string_view name);
std::string ReadData(std::string_view name);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// That many copies of a text.
std::string Repeat(std::string_view text, size_t count);

// Elements within one another, from a path such as "filter/ifActions". A name may go on with attributes.
std::string Nest(std::string_view path, const std::string& content = "");

// The text must outlive the result.
inline ZQXMLInputDoc MemoryInput(const std::string& text) { return {.docType = ZQ_DOC_MEMORY, .text = text.c_str()}; }

// A memory output document that frees itself. It converts to the pointer that the exports take.
class MemoryOutput {
 public:
  MemoryOutput() = default;
  MemoryOutput(const MemoryOutput&) = delete;
  MemoryOutput& operator=(const MemoryOutput&) = delete;
  ~MemoryOutput() { FreeZQXMLOutputDocInternal(&document_, 0); }

  // Frees the earlier text first, since delivery would overwrite it.
  operator ZQXMLOutputDoc*() {
    FreeZQXMLOutputDocInternal(&document_, 0);
    return &document_;
  }

  bool WasDelivered() const { return document_.text != nullptr; }
  std::string Text() const { return WasDelivered() ? document_.text : ""; }

 private:
  ZQXMLOutputDoc document_ = {.docType = ZQ_DOC_MEMORY};
};

// A new directory, removed with all it holds.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace zqxml::test
