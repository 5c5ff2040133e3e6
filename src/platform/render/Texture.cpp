/*
 * Decodes PNG files into textures and keeps them in a map per world, so a path is searched for on
 * disk at most once per library. Load and Add fill the same map and take serials from one counter
 * shared by the whole process.
 */
#include "platform/render/Texture.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/PngFile.h"

namespace bf {

namespace {
// Starts at 1, so the default serial 0 never belongs to a filled texture.
std::atomic<std::uint64_t> gNextSerial{1};
}  // namespace

TextureLibrary& TextureLibrary::Of(World& world) {
  if (auto* library = world.GetService<TextureLibrary>()) return *library;
  return *world.SetService(std::make_unique<TextureLibrary>(world.resources()));
}

const Texture* TextureLibrary::Load(std::string_view path) {
  const std::string key(path);
  // A null entry left by an earlier failure counts as a hit too.
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second.get();
  std::unique_ptr<Texture> texture;
  auto file = resources_.Resolve(path, {".png", ""});
  if (!file) {
    log::Warn("texture {} not found", key);
  } else if (auto image = ReadPng(*file)) {
    texture = std::make_unique<Texture>();
    texture->path = key;
    texture->width = image->width;
    texture->height = image->height;
    texture->rgba = std::move(image->rgba);
    texture->serial = gNextSerial++;
  } else {
    log::Warn("texture {} is not a readable PNG ({})", key, file->string());
  }
  const Texture* result = texture.get();
  // Stored even when null, which keeps the warning from repeating; after that only Add can fill
  // the path.
  byPath_[key] = std::move(texture);
  return result;
}

const Texture* TextureLibrary::Add(std::string_view path, int width, int height, std::vector<std::uint8_t> rgba) {
  std::unique_ptr<Texture>& slot = byPath_[std::string(path)];
  // A texture already handed out is refilled in place, so pointers to it stay good.
  if (!slot) slot = std::make_unique<Texture>();
  slot->path = std::string(path);
  slot->width = width;
  slot->height = height;
  slot->rgba = std::move(rgba);
  slot->serial = gNextSerial++;  // a new serial makes back-ends upload the new pixels
  return slot.get();
}

}  // namespace bf
