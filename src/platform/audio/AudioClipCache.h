#pragma once
// Loaded clips by file, for the whole process: a clip played by many sources
// or named by many templates is read from disk once.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace bf {

class AudioClipCache {
 public:
  static AudioClipCache& Instance();

  // The clip at a resource path under `resources`; an empty clip (logged
  // once per path) when the file is missing or cannot be decoded.
  AudioClip Get(Resources& resources, std::string_view path);

  std::size_t size() const { return clips_.size(); }
  void Clear() { clips_.clear(); }

 private:
  // Keyed by asset root and resource path, so worlds with other roots stay apart.
  std::unordered_map<std::string, std::shared_ptr<const AudioClipData>> clips_;
};

}  // namespace bf
