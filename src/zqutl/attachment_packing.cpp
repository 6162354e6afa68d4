/*
 * Packs bytes into a single zlib stream and unpacks such a stream chunk by chunk, since its
 * unpacked size is not known beforehand. Unusable data gives nothing, while lack of memory throws
 * std::bad_alloc.
 */
#include "zqutl/attachment_packing.h"

#define ZLIB_CONST
#include <array>
#include <memory>
#include <new>

#include <zlib.h>

namespace zqxml {

std::optional<std::vector<uint8_t>> PackAttachment(std::span<const uint8_t> raw) {
  // The worst-case size, so compress has room enough; it then sets size to the length really used.
  uLongf size = compressBound(raw.size());
  std::vector<uint8_t> stored(size);
  const int result = compress(stored.data(), &size, raw.data(), raw.size());
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  if (result != Z_OK || size > UINT32_MAX) return std::nullopt;
  stored.resize(size);
  return stored;
}

std::optional<std::vector<uint8_t>> UnpackAttachment(std::span<const uint8_t> stored) {
  z_stream stream{.next_in = stored.data(), .avail_in = static_cast<uInt>(stored.size())};
  if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> streamOwner(&stream, inflateEnd);

  std::vector<uint8_t> raw;
  std::array<uint8_t, 16384> chunk;
  int result = Z_OK;
  while (result == Z_OK && raw.size() <= UINT32_MAX) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    result = inflate(&stream, Z_NO_FLUSH);
    raw.insert(raw.end(), chunk.data(), stream.next_out);
  }
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  // A stream cut short ends the loop with Z_BUF_ERROR rather than Z_STREAM_END, and bytes after
  // the stream's end remain in avail_in.
  if (result != Z_STREAM_END || stream.avail_in != 0 || raw.size() > UINT32_MAX) return std::nullopt;
  return raw;
}

}  // namespace zqxml
