// Xerces and Xalan spend time that grows with the square of the attributes on one element (duplicates are found by
// linear search, attribute maps are sorted arrays) and of the distinct names in one document (their name pools have a
// fixed number of buckets). The guard reads a document just before the parser does, in the characters that the parser
// will read, and ends the document where it passes one of these limits, so that no shape of document costs more than
// linear time.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include "xml/guard/document_memory.h"
#include "xml/guard/shape_counter.h"
#include "xml/setup/reserve_memory.h"

namespace zqxml {

// Reads another source through the guard; that source must outlive it.
class GuardedSource final : public xercesc::InputSource {
 public:
  struct Verdict {
    std::string failure;  // The limit that the document passed, or why it could not be decoded.
    bool outOfMemory = false;
    // The names of the elements that the parser's scanner looked up, whose table it keeps after the document.
    size_t distinctElementNames = 0;
  };

  // The reader decides which of the parser's tables the guard follows. The parse takes the room that its parser keeps,
  // which must outlive the source. Throws std::bad_alloc.
  GuardedSource(const xercesc::InputSource& source, NameReader reader, GuardRoom& room);
  ~GuardedSource() override;

  // The stream tells the parser the encoding to read it in, which is the one that the guard read it in. The parser
  // gets a stand-in: the stream itself, and the descriptor, socket or file behind it, stay the source's, so that they
  // are closed when the parse ends, whatever became of the stand-in.
  xercesc::BinInputStream* makeStream() const override;

  // After a parse that failed: throws Message::XmlFailure, naming the limit, if the guard ended the document, and
  // std::bad_alloc if memory ran short where the parser could not take it.
  void ThrowIfCut() const;

  const Verdict& Read() const { return verdict_; }

  // Whether the parse has borrowed one of the blocks that it is lent where the heap fails.
  bool SparesWereLent() const { return spares_.WereLent(); }

 private:
  MadeIn<xercesc::BinInputStream> Guarded() const;

  const xercesc::InputSource& source_;
  NameReader reader_;
  mutable Verdict verdict_;        // Filled by the stream, which lasts no longer than a parse.
  mutable DocumentMemory memory_;  // For the streams, which end before it.
  mutable std::pmr::vector<MadeIn<xercesc::BinInputStream>> streams_{&memory_};
  SpareBlocks& spares_;  // The parser's, for the parse, from just before it begins.
  SpareBlocks::Lending lending_;
};

}  // namespace zqxml
