#pragma once
// The engine note: a looping clip whose pitch rises with the vehicle's speed,
// from _Pitch at standstill to _MaxPitch at 20 units per second, and drops
// with slow motion.
#include "platform/core/Component.h"

namespace bf {

class AudioSource;

class EngineAudio : public Component {
 public:
  // Speed (units per second) at which the pitch reaches _MaxPitch.
  static constexpr float kFullPitchSpeed = 20.0f;

  float _Pitch = 1.0f;
  float _MaxPitch = 2.0f;
  Ref<AudioSource> _AudioSource;
  float _pitch = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The target pitch.
  float Value() const { return _pitch; }
  // Maps a speed to the target pitch; -1 (no wheel left) gives the standstill pitch.
  void SetValue(float speed);
};

}  // namespace bf
