#pragma once
// A sound, shared by every source that plays it. Clips are named by
// resource path ("Sounds/Body/bone_break_1" is assets/Sounds/Body/bone_break_1.wav
// or .ogg) and loaded once per process (the samples decoded on first play
// through a device, see AudioClipData). A clip that cannot be found or
// decoded is logged once and stays an empty clip: it plays silence and ends
// at once, so content mistakes never stop the game.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClipData.h"
#include "platform/core/FieldCodec.h"

namespace bf {

class Resources;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}

  // Through the current world's resources.
  static AudioClip Load(std::string_view path);
  static AudioClip Load(Resources& resources, std::string_view path);

  // The resource path the clip was asked for ("" for no clip at all).
  const std::string& path() const;
  // Length in seconds; 0 for an empty clip.
  float length() const;
  int frequency() const { return data_ ? data_->frequency() : 0; }
  int channels() const { return data_ ? data_->channels() : 0; }
  std::int64_t samples() const { return data_ ? data_->Frames() : 0; }
  // No samples to play (no clip, or a missing one).
  bool empty() const { return samples() == 0; }
  // Named at all (a missing clip is named but empty).
  explicit operator bool() const { return data_ != nullptr; }
  const AudioClipData* data() const { return data_.get(); }
  bool operator==(const AudioClip& other) const { return data_ == other.data_; }

 private:
  std::shared_ptr<const AudioClipData> data_;
};

// Scene data names a clip by its resource path.
template <>
struct FieldCodec<AudioClip> : PlainCopy<AudioClip> {
  static void Read(const nlohmann::json& j, AudioClip& v, LoadContext& ctx);
};

}  // namespace bf
