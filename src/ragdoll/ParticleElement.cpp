/*
 * Fires a particle system as single bursts scaled by strength. Awake silences the system and keeps
 * its authored ranges; Emit places the node, works out the scales, writes the scaled ranges to the
 * system and emits. Without a particle system both Emit and StopEffect do nothing.
 */
#include "ragdoll/ParticleElement.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ParticleElement>("ParticleElement")
                             .Field("_emissionCount", &ParticleElement::_emissionCount)
                             .Field("_maxStrength", &ParticleElement::_maxStrength)
                             .Field("_affectCount", &ParticleElement::_affectCount)
                             .Field("_affectLifeTime", &ParticleElement::_affectLifeTime)
                             .Field("_affectSpeed", &ParticleElement::_affectSpeed)
                             .Field("_affectSize", &ParticleElement::_affectSize)
                             .Register();
}  // namespace

void ParticleElement::Awake() {
  _transform = &transform();
  ParticleSystem* system = GetComponent<ParticleSystem>();
  _particle = system;
  if (system == nullptr) {
    log::Warn("particle effect {} has no particle system; it will emit nothing", name());
    return;
  }
  // Effects fire only on Emit; one that already started on waking is silenced.
  system->playOnAwake = false;
  if (system->isPlaying()) {
    system->Stop(false);
    system->Clear(false);
  }
  // Kept as the unscaled base. Emit overwrites the system's own values, so scaling those instead
  // would compound from burst to burst.
  lifeTimeRange_ = system->startLifetime;
  speedRange_ = system->startSpeed;
  sizeRange_ = system->startSize;
  _origLifeTime = lifeTimeRange_.Mid();
  _origSpeed = speedRange_.Mid();
  _origSize = sizeRange_.Mid();
}

void ParticleElement::Emit(const Vec3& position, float angle, float strength) {
  ParticleSystem* system = _particle.Get();
  if (system == nullptr) return;
  Transform& node = transform();
  node.SetPosition(position);
  const Vec3 euler = node.eulerAngles();
  // Only the z angle is replaced; the tilt about x and y stays as authored.
  node.SetEulerAngles(Vec3(euler.x, euler.y, angle));

  _lifeTime = _origLifeTime;
  _speed = _origSpeed;
  _size = _origSize;
  _count = _emissionCount;
  // A strength that is not a number (a degenerate contact) fires nothing rather than garbage.
  strength = std::isnan(strength) ? 0.0f : Clamp(strength, 0.0f, _maxStrength);
  float lifeScale = 1.0f;
  float speedScale = 1.0f;
  float sizeScale = 1.0f;
  // With the default settings, strength 2 gives 20 particles, and strength 9 is first clamped to 5
  // and gives 50. Strength 0 gives none.
  if (_affectCount) _count = RoundHalfEven(static_cast<double>(strength) * _emissionCount);
  if (_affectLifeTime) lifeScale = strength;
  if (_affectSpeed) speedScale = strength;
  if (_affectSize) sizeScale = strength;
  _lifeTime *= lifeScale;
  _speed *= speedScale;
  _size *= sizeScale;

  // The system must hold the new ranges before Emit, or the burst would use those of the previous
  // one. A scale left at 1 restores the authored range.
  system->startLifetime = lifeTimeRange_.Scaled(lifeScale);
  system->startSpeed = speedRange_.Scaled(speedScale);
  system->startSize = sizeRange_.Scaled(sizeScale);
  system->Emit(_count);
}

void ParticleElement::StopEffect() {
  if (ParticleSystem* system = _particle.Get()) system->Stop();
}

}  // namespace bf
