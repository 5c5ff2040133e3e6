/*
 * Hands out light handles to shared clip data, loaded through the process-wide cache.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioClipCache.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {

AudioClip AudioClip::Load(std::string_view path) { return Load(World::Current().resources(), path); }

AudioClip AudioClip::Load(Resources& resources, std::string_view path) {
  return AudioClipCache::Instance().Get(resources, path);
}

const std::string& AudioClip::path() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  return data_ ? data_->path() : kNone;
}

float AudioClip::length() const {
  // Guards the division: 44100 frames at 22050 Hz give 2 seconds.
  if (!data_ || data_->frequency() <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(data_->Frames()) / data_->frequency());
}

void FieldCodec<AudioClip>::Read(const nlohmann::json& j, AudioClip& v, LoadContext& ctx) {
  // Null and an empty string both give no clip, without a lookup or a warning.
  const std::string path = j.is_null() ? std::string() : ContentValue<std::string>(j);
  v = path.empty() ? AudioClip() : AudioClip::Load(ctx.resources(), path);
}

}  // namespace bf
