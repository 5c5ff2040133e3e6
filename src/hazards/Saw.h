#pragma once
// A spinning saw blade: flings what touches it along the blade, spins it, and
// cuts body parts.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class AudioSource;

class Saw : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  // Unit tangent along the blade at a contact of normal n (zero for a degenerate normal).
  static Vec3 BladeTangent(const Vec3& normal);

  // What scene data sets.
  struct Settings {
    float _force = 100.0f;          // fling force and torque
    float _rotateSpeed = -1000.0f;  // degrees per second about z; the sign sets the fling direction
    float _Damage = 0.0f;           // damage per unit of contact speed
    float _Pitch = 1.0f;
    AudioClip _IdleAudio;
    AudioClip ActiveAudio;
    float ActiveSoundTime = 0.2f;
  };
  Settings settings;

  Ref<AudioSource> _audioSource;
  float time = 0.0f;  // time left of the cutting sound

 private:
  void Cut(const Collision& collision);
  void PlayClip(const AudioClip& clip);
};

}  // namespace bf
