#pragma once
// One named effect of the particle registry, fired as a single burst at a
// point. Strength scales the burst (count, lifetime, speed, size) and is
// clamped to [0, _maxStrength], so a wild hit never floods the screen.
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
  // Moves the effect to `position`, turns it to `angle` degrees about z and emits one burst.
  void Emit(const Vec3& position, float angle, float strength);
  void StopEffect();

 private:
  FloatRange lifeTimeRange_;
  FloatRange speedRange_;
  FloatRange sizeRange_;
};

}  // namespace bf
