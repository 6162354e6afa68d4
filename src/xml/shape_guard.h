// Xerces and Xalan spend time that grows with the square of the attributes on one element (duplicates are found by
// linear search, attribute maps are sorted arrays) and of the distinct names in one document (their name pools have a
// fixed number of buckets). The guard reads a document's bytes just before the parser does and ends the document
// where it passes one of these limits, so that no shape of document costs more than linear time.
#pragma once

#include <cstddef>
#include <string>

#include <xercesc/sax/InputSource.hpp>

namespace zqxml {

inline constexpr size_t kMaxAttributesPerElement = 256;

// Element, attribute and processing-instruction names and namespace names, each counted once.
inline constexpr size_t kMaxDistinctNames = 10000;

// Reads another source through the guard; that source must outlive it.
class GuardedSource final : public xercesc::InputSource {
 public:
  struct Verdict {
    std::string limit;  // The limit that the document passed, if it did.
    bool outOfMemory = false;
  };

  explicit GuardedSource(const xercesc::InputSource& source);

  xercesc::BinInputStream* makeStream() const override;

  // After a parse that failed: throws Message::XmlFailure, naming the limit, if the guard ended the document.
  void ThrowIfCut() const;

 private:
  const xercesc::InputSource& source_;
  mutable Verdict verdict_;  // Filled by the stream, which lasts no longer than a parse.
};

}  // namespace zqxml
