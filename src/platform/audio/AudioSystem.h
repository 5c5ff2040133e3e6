#pragma once
// The world's voices. Each voice is a clip sounding for a source; its
// position advances on the world's real (unscaled) clock times its pitch, so
// headless runs and tests see voices end exactly when a device would.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/World.h"

namespace bf {

class AudioSource;
class AudioListener;

class AudioSystem final : public WorldSystem {
 public:
  // The player's volumes, each 0..1: everything is scaled by the master
  // volume, then by the music or the effects volume (AudioSource::music).
  struct Mix {
    float master = 1.0f;
    float music = 1.0f;
    float effects = 1.0f;
  };

  explicit AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The world's audio system; one without a device is added when there is none.
  static AudioSystem& Of(World& world);
  // Adds an audio system that sounds through the default OpenAL device, or
  // without a device (logged) when none can be opened.
  static AudioSystem& AddWithDevice(World& world);

  // Voice ids are positive; 0 is no voice.
  int Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
  void Stop(int voice);
  void StopAll(const AudioSource& source);
  void SetPaused(int voice, bool paused);
  bool IsPlaying(int voice) const;  // sounding and not paused
  bool Exists(int voice) const;
  float Time(int voice) const;
  void Seek(int voice, float seconds);
  // Voices still sounding (one-shots included).
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  // Where the world is heard from: the enabled AudioListener, else the main
  // camera, else the origin.
  void SetListener(AudioListener* listener);
  void RemoveListener(const AudioListener* listener);
  Vec3 ListenerPosition() const;
  AudioBackend& backend() { return *backend_; }
  // Heard from the next frame on, by voices already sounding too.
  void SetMix(const Mix& mix);
  // How fast the world's time runs against real time (a slow replay's 0.25;
  // 0 while it is paused or held still): every voice is heard at that rate,
  // from now on, and its clip still advances with the world's frames.
  void SetPlaybackRate(float rate);
  const Mix& mix() const { return mix_; }

  void LateFrame() override;
  void OnPause(bool paused) override;

 private:
  struct Voice {
    int id = 0;
    Ref<AudioSource> source;
    AudioClip clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
    bool oneShot = false;
    bool paused = false;
    AudioBackend::Handle handle = 0;
  };
  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  VoiceParams ParamsOf(const Voice& voice) const;
  // As the device plays it: at the playback rate.
  VoiceParams HeardParams(const Voice& voice) const;
  void Release(Voice& voice);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  Ref<AudioListener> listener_;
  int nextId_ = 1;
  bool appPaused_ = false;
  Mix mix_;
  float rate_ = 1.0f;
  int lastFrame_ = -1;
};

}  // namespace bf
