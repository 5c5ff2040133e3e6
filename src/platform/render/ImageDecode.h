#pragma once
// Pictures held as bytes (files, downloads): PNG or JPEG, decoded to RGBA8
// with the first row at the top. Anything else, a damaged picture or one
// larger than `maxSide` pixels on a side decodes to none.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/render/PngFile.h"

namespace bf {

// The game's own files: no limit but what memory allows.
inline constexpr int kAnySide = 1 << 30;

std::optional<PngImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace bf
