#pragma once
// The background music of the game scene: an ordinary track at random, or
// the seasonal track while the seasonal reward is available.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "run/RunPart.h"

namespace bf {

class AudioSource;

class RunMusic : public RunPart {
 public:
  struct Settings {
    Ref<AudioSource> _AudioSourceGameNen;
    std::vector<AudioClip> _ListNhacNen;
    AudioClip _nhacNenNoel;
  };
  Settings settings;

  // Music on or off; `setting` is true only when the player has just switched
  // sound on, the one case that plays while the sound setting is still off.
  void PlaySoundNhacNen(bool active, bool setting);
};

}  // namespace bf
