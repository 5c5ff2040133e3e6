#pragma once
// JPEG encoding of RGBA8 pixels (first row at the top); alpha is dropped.
#include <cstdint>
#include <filesystem>
#include <span>

namespace bf {

// Quality 1 (smallest) to 100 (best). False when the pixels do not match the
// size or the file cannot be written.
bool WriteJpeg(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
               int quality = 90);

}  // namespace bf
