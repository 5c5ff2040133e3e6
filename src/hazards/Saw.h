#pragma once
// A spinning saw blade: flings what touches it along the blade, spins it, and
// cuts body parts.
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class AudioSource;
class StickManPart;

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
    // Game seconds before the blade cuts the same body part again: a rider
    // held against it is cut a few times a second, not on every step.
    float CutInterval = 0.25f;
  };
  Settings settings;

  Ref<AudioSource> _audioSource;
  float time = 0.0f;  // time left of the cutting sound

 private:
  void Cut(const Collision& collision);
  // Whether `part` may be cut now; remembers the cut when it may.
  bool TakeCut(StickManPart& part);
  void PlayClip(const AudioClip& clip);

  // Body parts cut lately, with the game time of their last cut.
  std::vector<std::pair<Ref<StickManPart>, double>> lastCuts_;
};

}  // namespace bf
