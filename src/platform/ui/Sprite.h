#pragma once
// A picture asset: a PNG under assets/ reached by resource path
// ("Sprites/Coin" is assets/Sprites/Coin.png), with its name (the last part
// of the path) and its size in pixels. Scene data gives the path; a missing
// or unreadable file is logged and leaves a sprite of size zero.
#include <filesystem>
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace bf {

struct Sprite {
  std::string name;
  std::string path;
  std::filesystem::path file;
  Vec2 pixelSize{0.0f};
  bool valid() const { return pixelSize.x > 0.0f && pixelSize.y > 0.0f; }
  bool operator==(const Sprite& other) const { return path == other.path; }

  // Loads the sprite at a resource path through the current world's resources.
  static Sprite Load(const std::string& path);
};

// The width and height stored in a PNG file's header; zero when it is no PNG.
Vec2 PngPixelSize(const std::filesystem::path& file);

template <>
struct FieldCodec<Sprite> : PlainCopy<Sprite> {
  static void Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx);
};

}  // namespace bf
