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

  bool _IsBum = false;
  float _triggerForce = 10.0f;  // smallest contact speed that sets the bomb off
  float _blowForce = 100.0f;    // blast force at the start of the blast
  float _blowRadius = 15.0f;    // blast radius at the end of the blast
  float _blowTime = 0.1f;       // seconds
  float _blowDelay = 0.0f;      // fuse, scaled seconds
  float _radius = 0.0f;
  float _force = 0.0f;
  Ref<ParticleSystem> _blowParticles;
  Ref<Renderer> _Spriterenderer;
  Ref<Collider> _collider;
  Ref<Rigidbody> _rigi;
  Ref<AudioSource> _audioSource;
  Vec3 _pos{0.0f};
  Ref<GameObject> _BombChild;
  std::vector<Ref<GameObject>> _RocketChild;

 private:
  Routine Fuse(float delay);
  Routine Blow();
  void ShowBlast();
  void BlastStep();
  bool blowing_ = false;
};

}  // namespace bf
