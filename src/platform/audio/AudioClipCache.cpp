/*
 * Finds a clip by asset root and path, and opens its file only on the first request; later callers
 * share that data.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

AudioClipCache& AudioClipCache::Instance() {
  static AudioClipCache cache;
  return cache;
}

AudioClip AudioClipCache::Get(Resources& resources, std::string_view path) {
  std::string key = resources.root().string() + '|' + std::string(path);
  if (auto it = clips_.find(key); it != clips_.end()) return AudioClip(it->second);

  std::shared_ptr<const AudioClipData> data;
  if (auto file = resources.Resolve(path, {".wav", ".ogg"})) {
    data = AudioClipData::Open(*file, std::string(path));
  } else {
    log::Warn("Audio clip \"{}\" not found; it plays silence", path);
    // Keeps the path but no samples, so the clip counts as named yet empty.
    data = std::make_shared<AudioClipData>(std::string(path));
  }
  // Missing and broken clips are cached too, so each is reported once.
  clips_.emplace(std::move(key), data);
  // The map holds its own copy of the pointer, so this one can be moved.
  return AudioClip(std::move(data));
}

}  // namespace bf
