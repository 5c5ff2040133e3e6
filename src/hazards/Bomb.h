#pragma once
// A bomb that goes off on a hard contact (or when a nearby blast reaches it):
// after its fuse, a blast sphere grows over `_blowTime` while its force falls,
// throwing every body inside and hurting body parts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class AudioSource;
class Collider;
class ParticleSystem;
class Rigidbody;
class Renderer;

class Bomb : public Component {
 public:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Marks the bomb set off and starts its fuse: after `delay`, the blast
  // routine waits `_blowDelay` once more and blows.
  void SetOff(float delay);
  bool IsBlowing() const { return blowing_; }

  // What scene data sets.
  struct Settings {
    float _triggerForce = 10.0f;  // smallest contact speed that sets the bomb off
    float _blowForce = 100.0f;    // blast force at the start of the blast
    float _blowRadius = 15.0f;    // blast radius at the end of the blast
    float _blowTime = 0.1f;       // seconds
    float _blowDelay = 0.0f;      // fuse, scaled seconds
    Ref<ParticleSystem> _blowParticles;
    Ref<Rigidbody> _rigi;  // none: the bomb's own body
    Ref<AudioSource> _audioSource;
    Ref<GameObject> _BombChild;
    std::vector<Ref<GameObject>> _RocketChild;
  };
  Settings settings;

  bool _IsBum = false;
  float _radius = 0.0f;
  float _force = 0.0f;
  Ref<Renderer> _Spriterenderer;
  Ref<Collider> _collider;
  Vec3 _pos{0.0f};

 private:
  Routine Fuse(float delay);
  Routine Blow();
  void ShowBlast();
  void BlastStep();
  bool blowing_ = false;
  Ref<Rigidbody> body_;  // the authored body, else the bomb's own; a blast leaves it alone
};

}  // namespace bf
