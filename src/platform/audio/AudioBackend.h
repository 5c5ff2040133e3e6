#pragma once
// Where voices are heard. The audio system keeps the state of every voice
// (playing, paused, position in the clip) itself, on the world's clock, and
// only tells the back-end what to sound; so game code sees the same
// isPlaying and time with a device or without one.
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace bf {

struct VoiceParams {
  float gain = 1.0f;   // source volume x one-shot scale x listener volume; 0 when muted
  float pitch = 1.0f;  // playback rate; 0 holds the voice still
  bool loop = false;
  bool spatial = false;  // positioned in the world, else heard at the listener
  Vec3 position{0.0f};
  float minDistance = 5.0f;
  float maxDistance = 100.0f;
};

class AudioBackend {
 public:
  using Handle = std::uint32_t;  // 0: the back-end could not start the voice
  virtual ~AudioBackend() = default;
  // Starts a voice at `offsetSeconds` into the clip.
  virtual Handle Start(const AudioClip& clip, const VoiceParams& params, float offsetSeconds) = 0;
  virtual void Update(Handle voice, const VoiceParams& params, bool paused) = 0;
  virtual void Seek(Handle voice, float offsetSeconds) = 0;
  virtual void Stop(Handle voice) = 0;
  virtual void SetListener(const Vec3& position, bool paused) = 0;
};

// No device at all (headless runs, tests, a machine without sound).
class NullAudioBackend final : public AudioBackend {
 public:
  Handle Start(const AudioClip&, const VoiceParams&, float) override { return 0; }
  void Update(Handle, const VoiceParams&, bool) override {}
  void Seek(Handle, float) override {}
  void Stop(Handle) override {}
  void SetListener(const Vec3&, bool) override {}
};

}  // namespace bf
