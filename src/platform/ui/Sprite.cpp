/*
 * Builds a sprite from its resource path and finds its texture through the world's TextureLibrary.
 */
#include "platform/ui/Sprite.h"

#include "platform/render/Texture.h"

namespace bf {

Sprite Sprite::FromPath(std::string path) {
  Sprite s;
  const std::size_t slash = path.rfind('/');
  // A path without a slash is its own name.
  s.name = slash == std::string::npos ? path : path.substr(slash + 1);
  s.path = std::move(path);
  return s;
}

const Texture* Sprite::texture(World& world) const {
  return path.empty() ? nullptr : TextureLibrary::Of(world).Load(path);
}

}  // namespace bf
