#pragma once
// A picture asset: a PNG under assets/ reached by resource path ("UI/coin" is
// assets/UI/coin.png), known by its name (the last part of the path), as
// game code matches pictures by name. Scene data gives the path.
#include <string>

#include "platform/core/FieldCodec.h"

namespace bf {

struct Texture;
class World;

struct Sprite {
  std::string path;
  std::string name;
  static Sprite FromPath(std::string path);
  bool empty() const { return path.empty(); }
  // The decoded picture, or none (logged once) when the file is missing.
  const Texture* texture(World& world) const;
  bool operator==(const Sprite& other) const { return path == other.path; }
};

template <>
struct FieldCodec<Sprite> : PlainCopy<Sprite> {
  static void Read(const nlohmann::json& j, Sprite& v, LoadContext&) {
    v = Sprite::FromPath(ContentValue<std::string>(j));
  }
};

}  // namespace bf
