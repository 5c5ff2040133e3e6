#pragma once
// An audio back-end that records what was sounded, and clips made in memory.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"

namespace bf::test {

class RecordingAudio final : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float gain;  // at the start
    float pitch;
    float lastGain = -1.0f;  // as the system last updated it; -1 before any update
    float lastPitch = -1.0f;
  };
  Handle Start(const AudioClip& clip, const VoiceParams& params, float) override {
    played->push_back({clip.path(), params.gain, params.pitch, params.gain, params.pitch});
    return static_cast<Handle>(played->size());
  }
  void Update(Handle handle, const VoiceParams& params, bool) override {
    if (handle < 1 || handle > played->size()) return;
    (*played)[handle - 1].lastGain = params.gain;
    (*played)[handle - 1].lastPitch = params.pitch;
  }
  void Seek(Handle, float) override {}
  void Stop(Handle) override {}
  void SetListener(const Vec3&, bool) override {}

  // Shared with the test, which outlives nothing: the world owns the back-end.
  std::shared_ptr<std::vector<Played>> played = std::make_shared<std::vector<Played>>();

  // Installs a recording back-end in `world`; returns what it records.
  static std::shared_ptr<std::vector<Played>> Install(World& world) {
    auto backend = std::make_unique<RecordingAudio>();
    auto log = backend->played;
    world.AddSystem(std::make_unique<AudioSystem>(world, std::move(backend)));
    return log;
  }
};

// A clip of a tenth of a second of silence, named `path`.
inline AudioClip MemoryClip(const std::string& path) {
  return AudioClip(std::make_shared<AudioClipData>(path, 22050, 1, std::vector<std::int16_t>(2205, 0)));
}

}  // namespace bf::test
