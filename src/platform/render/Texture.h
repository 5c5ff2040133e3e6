#pragma once
// PNG pictures, decoded once per world and kept in RGBA8 with the first row
// at the top. Back-ends upload them on first use, keyed by `serial`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bf {

class Resources;
class World;

struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t serial = 0;  // unique for the process, never reused
};

// The textures of one world, by resource path ("UI/coin" is assets/UI/coin.png).
class TextureLibrary {
 public:
  explicit TextureLibrary(Resources& resources) : resources_(resources) {}
  // The texture, or none (logged once per path) when missing or undecodable.
  const Texture* Load(std::string_view path);
  // Keeps a picture made at run time (RGBA8, first row at the top) under
  // `path`; later loads of the path find it. A texture already at that path
  // takes the new pixels in place.
  const Texture* Add(std::string_view path, int width, int height, std::vector<std::uint8_t> rgba);
  // The world's library, made on first use.
  static TextureLibrary& Of(World& world);

 private:
  Resources& resources_;
  std::unordered_map<std::string, std::unique_ptr<Texture>> byPath_;
};

}  // namespace bf
