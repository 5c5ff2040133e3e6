#pragma once
// One named effect of the particle registry, fired as a single burst at a
// point. Strength scales the burst (count, lifetime, speed, size) and is
// clamped to [0, _maxStrength], so a wild hit never floods the screen.
//
// Particle systems below the effect's node (and not under an effect of their
// own) are layers of the same look, such as the mist around blood drops: they
// fire with every burst, their own start values scaled by the same strength,
// and `burstCount` of them at strength 1.
#include <vector>

#include "platform/core/Component.h"
#include "platform/particles/ParticleSettings.h"

namespace bf {

class ParticleSystem;

class ParticleElement : public Component {
 public:
  Ref<ParticleSystem> _particle;
  Ref<Transform> _transform;
  // The system's authored start values (the middle of a range).
  float _origLifeTime = 0.0f;
  float _origSpeed = 0.0f;
  float _origSize = 0.0f;
  // Values of the last burst.
  int _count = 0;
  float _lifeTime = 0.0f;
  float _speed = 0.0f;
  float _size = 0.0f;
  // Scene data.
  int _emissionCount = 10;  // particles per burst at strength 1
  float _maxStrength = 5.0f;
  bool _affectCount = true;
  bool _affectLifeTime = true;
  bool _affectSpeed = true;
  bool _affectSize = true;

  int EmissionCount() const { return _emissionCount; }

  void Awake() override;
  // Moves the effect to `position`, turns it to `angle` degrees about z and emits one
  // burst; nothing while the effect is hidden.
  void Emit(const Vec3& position, float angle, float strength);
  void StopEffect();

 private:
  // A system's authored start values, kept so every burst scales from them.
  struct Authored {
    Ref<ParticleSystem> system;
    FloatRange lifeTime;
    FloatRange speed;
    FloatRange size;
    int count = 0;  // layers only: particles per burst at strength 1
  };
  static Authored Capture(ParticleSystem& system);
  static void Fire(const Authored& authored, float lifeScale, float speedScale, float sizeScale, int count);

  Authored own_;
  std::vector<Authored> layers_;
};

}  // namespace bf
