#pragma once
// Plays clips from a scene object: one main clip (Play, Stop, Pause, loop,
// isPlaying, time) and any number of overlapping one-shots on top. Volume,
// pitch and mute apply to both and may change while sounding. The pitch is
// what game code sets; nothing here follows the time scale, so game code
// multiplies by it where it wants slow motion to lower a sound.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace bf {

class AudioSystem;

class AudioSource : public Component {
 public:
  // Scene data fields.
  AudioClip clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate, 1 is as recorded
  bool loop = false;
  bool playOnAwake = true;  // starts the clip whenever the source is enabled
  bool mute = false;
  bool spatial = false;  // fades with distance from the listener, else heard evenly
  bool music = false;    // follows the player's music volume, else the effects volume
  float minDistance = 5.0f;
  float maxDistance = 100.0f;

  // Starts `clip` from the beginning (restarts it when it is sounding).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // The main clip is sounding (paused counts as not playing; one-shots do not count).
  bool isPlaying() const;
  // Plays `oneShot` once over whatever sounds, at volume x volumeScale.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
  // Seconds into the main clip; 0 when it is not sounding.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem& System() const;
  int voice_ = 0;  // the main clip's voice, 0 when none
};

}  // namespace bf
