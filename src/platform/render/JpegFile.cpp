#include "platform/render/JpegFile.h"

// Declarations only: the encoder itself is compiled once, in PngFile.cpp.
#include <stb_image_write.h>

#include "platform/render/EncodedImageFile.h"

namespace bf {

bool WriteJpeg(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
               int quality) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  return WriteEncodedImage(file, [&](stbi_write_func* write, void* context) {
    return stbi_write_jpg_to_func(write, context, width, height, 4, rgba.data(), quality);
  });
}

}  // namespace bf
