/*
 * Turns one call of Emit into a burst from the element's own particle system and from each layer
 * below it. Awake silences those systems and records their authored start values. Emit clamps the
 * strength, derives a scale for each property and passes the scales to Fire, which sets the scaled
 * values and emits. Awake must therefore run before the first Emit.
 */
#include "game/ParticleElement.h"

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

ParticleElement::Authored ParticleElement::Capture(ParticleSystem& system) {
  // Effects fire only on Emit; a system that already started on waking is silenced.
  system.playOnAwake = false;
  if (system.isPlaying()) {
    system.Stop(false);
    system.Clear(false);
  }
  return {&system, system.startLifetime, system.startSpeed, system.startSize, system.burstCount};
}

void ParticleElement::Awake() {
  _transform = &transform();
  ParticleSystem* system = GetComponent<ParticleSystem>();
  // Assigned before the null check: an empty _particle is what makes Emit and StopEffect do
  // nothing.
  _particle = system;
  if (system == nullptr) {
    log::Warn("particle effect {} has no particle system; it will emit nothing", name());
    return;
  }
  own_ = Capture(*system);
  _origLifeTime = own_.lifeTime.Mid();
  _origSpeed = own_.speed.Mid();
  _origSize = own_.size.Mid();
  layers_.clear();
  for (ParticleSystem* layer : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    // A system belonging to a nested effect is left to that effect; otherwise it would fire with
    // both.
    if (layer != system && layer->GetComponentInParent<ParticleElement>() == this) layers_.push_back(Capture(*layer));
  }
}

void ParticleElement::Fire(const Authored& authored, float lifeScale, float speedScale, float sizeScale, int count) {
  ParticleSystem* system = authored.system.Get();
  if (system == nullptr) return;
  // Scaling starts from the authored values, not from the system's present ones, so bursts do not
  // compound: two in a row at strength 0.5 both use half the lifetime, not half and then a
  // quarter.
  system->startLifetime = authored.lifeTime.Scaled(lifeScale);
  system->startSpeed = authored.speed.Scaled(speedScale);
  system->startSize = authored.size.Scaled(sizeScale);
  system->Emit(count);
}

void ParticleElement::Emit(const Vec3& position, float angle, float strength) {
  // A hidden effect (blood switched off) fires nothing: its particles would
  // wait, frozen, and all appear at once when it is shown again.
  if (!_particle || !gameObject().activeInHierarchy()) return;
  Transform& node = transform();
  node.SetPosition(position);
  const Vec3 euler = node.eulerAngles();
  node.SetEulerAngles(Vec3(euler.x, euler.y, angle));

  _lifeTime = _origLifeTime;
  _speed = _origSpeed;
  _size = _origSize;
  _count = _emissionCount;
  // A strength that is not a number (a degenerate contact) fires nothing rather than garbage.
  strength = std::isnan(strength) ? 0.0f : Clamp(strength, 0.0f, _maxStrength);
  float countScale = 1.0f;
  float lifeScale = 1.0f;
  float speedScale = 1.0f;
  float sizeScale = 1.0f;
  // With 10 particles at strength 1, a strength of 1.5 gives 15, while one of 9 has been clamped
  // to the default maximum of 5 and gives 50.
  if (_affectCount) {
    countScale = strength;
    _count = RoundHalfEven(static_cast<double>(strength) * _emissionCount);
  }
  if (_affectLifeTime) lifeScale = strength;
  if (_affectSpeed) speedScale = strength;
  if (_affectSize) sizeScale = strength;
  _lifeTime *= lifeScale;
  _speed *= speedScale;
  _size *= sizeScale;

  Fire(own_, lifeScale, speedScale, sizeScale, _count);
  for (const Authored& layer : layers_) {
    // countScale stays 1 while _affectCount is off, so a layer then emits its full authored count.
    Fire(layer, lifeScale, speedScale, sizeScale, RoundHalfEven(static_cast<double>(countScale) * layer.count));
  }
}

void ParticleElement::StopEffect() {
  if (ParticleSystem* system = _particle.Get()) system->Stop();
}

}  // namespace bf
