#pragma once
// Plays one random clip of a list as a one-shot on the object's audio
// source, unless the player switched sound off.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace bf {

class AudioSource;

class RandomAudio : public Component {
 public:
  // Clips of subclasses (impact sounds, crash sounds); scene data.
  std::vector<AudioClip> _AudioClip;

  // The object's audio source, looked up on first use; none when it has none.
  AudioSource* _AudioSorce();
  // A clip of `audio` at a random index, at `volumeScale`. An empty list plays nothing.
  void Play(const std::vector<AudioClip>& audio, float volumeScale);

 private:
  Ref<AudioSource> _audio;
  bool warnedEmpty_ = false;
};

}  // namespace bf
