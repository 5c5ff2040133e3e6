#pragma once
// PNG decoding and encoding (RGBA8, first row at the top).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace bf {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::optional<PngImage> ReadPng(const std::filesystem::path& file);
bool WritePng(const std::filesystem::path& file, const PngImage& image);

}  // namespace bf
