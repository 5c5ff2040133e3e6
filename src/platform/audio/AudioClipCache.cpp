#include "platform/audio/AudioClipCache.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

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
    data = Decode(*file, std::string(path));
  } else {
    log::Warn("Audio clip \"{}\" not found; it plays silence", path);
    auto missing = std::make_shared<AudioClipData>();
    missing->path = std::string(path);
    data = std::move(missing);
  }
  // Missing and broken clips are cached too, so each is reported once.
  clips_.emplace(std::move(key), data);
  return AudioClip(std::move(data));
}

std::shared_ptr<const AudioClipData> AudioClipCache::Decode(const std::filesystem::path& file, std::string path) {
  auto data = std::make_shared<AudioClipData>();
  data->path = std::move(path);
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (sf == nullptr) {
    log::Warn("Audio clip \"{}\" cannot be decoded ({}); it plays silence", data->path, sf_strerror(nullptr));
    return data;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
    log::Warn("Audio clip \"{}\" has {} channels at {} Hz; it plays silence", data->path, info.channels,
              info.samplerate);
    sf_close(sf);
    return data;
  }
  // Read as floats in -1..1 and convert here: libsndfile's own float-to-short
  // path either truncates float files to silence or rescales them to their
  // peak. Integer files come back exactly (they were divided by 32768).
  std::vector<float> floats(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, floats.data(), info.frames);
  sf_close(sf);
  floats.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * static_cast<std::size_t>(info.channels));
  data->samples.reserve(floats.size());
  for (float f : floats) {
    data->samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(f * 32768.0f), -32768L, 32767L)));
  }
  data->frequency = info.samplerate;
  data->channels = info.channels;
  return data;
}

}  // namespace bf
