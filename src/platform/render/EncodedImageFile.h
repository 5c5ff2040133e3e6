#pragma once
// Writes a picture that an stb encoder produces in memory to a file, so a
// failed encoding never leaves a half-written file behind. Render-internal.
#include <filesystem>
#include <fstream>
#include <vector>

namespace bf {

// `encode(write, context)` calls an stb "*_to_func" encoder with the given
// writer and context and returns its result (0 on failure).
template <class Encode>
bool WriteEncodedImage(const std::filesystem::path& file, Encode&& encode) {
  std::vector<unsigned char> out;
  auto append = [](void* context, void* data, int size) {
    auto* buffer = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    buffer->insert(buffer->end(), bytes, bytes + size);
  };
  if (encode(+append, static_cast<void*>(&out)) == 0) return false;
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace bf
