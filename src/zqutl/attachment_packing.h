#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zqxml {

// The form in which the server stores attachment bytes: one zlib stream. Nothing when it would not fit 32 bits.
std::optional<std::vector<uint8_t>> PackAttachment(std::span<const uint8_t> raw);

// Nothing for data that is damaged, cut short or followed by more.
std::optional<std::vector<uint8_t>> UnpackAttachment(std::span<const uint8_t> stored);

}  // namespace zqxml
