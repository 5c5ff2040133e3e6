/*
 * Reads a whole image file into memory before decoding it, and encodes RGBA8 pixels to PNG through
 * a callback. The stb encoder is compiled here without its stdio part, so WriteEncodedImage
 * supplies the function that takes the encoded bytes.
 */
#include "platform/render/PngFile.h"

// Third-party single-file code: its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <iterator>

#include "platform/render/EncodedImageFile.h"
#include "platform/render/ImageDecode.h"

namespace bf {

std::optional<PngImage> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeImage(bytes, kAnySide);
}

bool WritePng(const std::filesystem::path& file, const PngImage& image) {
  // The encoder takes the buffer's length on faith, so it must match exactly: 2 x 3 pixels need 24
  // bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return false;
  }
  return WriteEncodedImage(file, [&](stbi_write_func* write, void* context) {
    return stbi_write_png_to_func(write, context, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  });
}

}  // namespace bf
