/*
 * Simulates particles on the CPU and draws each living one as a flat shape. Awake sizes the
 * buffer, Play resets the emission cycle and emits the burst, and Update passes the frame's time
 * to Simulate, which moves or removes particles before it emits new ones. Living particles fill
 * the first alive_ slots of the buffer; Spawn appends to them and Kill closes the gap, so neither
 * allocates. Particles are stored in the simulation space, and WorldPosition converts them when
 * they are drawn.
 */
#include "platform/particles/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"

namespace bf {

namespace {
// The registration runs as this constant is initialised; the constant itself only gives the call a
// place to happen.
const bool kRegistered = ComponentRegistrar<ParticleSystem>("ParticleSystem")
                             .Base("Renderer")
                             .Field("startLifetime", &ParticleSystem::startLifetime)
                             .Field("startSpeed", &ParticleSystem::startSpeed)
                             .Field("startSize", &ParticleSystem::startSize)
                             .Field("startColor", &ParticleSystem::startColor)
                             .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
                             .Field("gravityModifier", &ParticleSystem::gravityModifier)
                             .Field("shape", &ParticleSystem::shape)
                             .Field("sprite", &ParticleSystem::sprite)
                             .Field("simulationSpace", &ParticleSystem::simulationSpace)
                             .Field("burstCount", &ParticleSystem::burstCount)
                             .Field("rateOverTime", &ParticleSystem::rateOverTime)
                             .Field("duration", &ParticleSystem::duration)
                             .Field("loop", &ParticleSystem::loop)
                             .Field("maxParticles", &ParticleSystem::maxParticles)
                             .Field("playOnAwake", &ParticleSystem::playOnAwake)
                             .Method("Play", &ParticleSystem::Play)
                             .Method("Stop", &ParticleSystem::Stop)
                             .Method("Clear", &ParticleSystem::Clear)
                             .Method("Emit", &ParticleSystem::Emit)
                             .Register();

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Far above any effect's need; content asking for more gets this many.
constexpr int kMostParticles = 100000;
}  // namespace

void ParticleSystem::Awake() {
  if (maxParticles > kMostParticles) {
    log::Warn("particle system on '{}': maxParticles {} is more than {}; it holds {}", name(), maxParticles,
              kMostParticles, kMostParticles);
    maxParticles = kMostParticles;
  }
  // The one allocation of the system's life; bursts only fill it.
  buffer_.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
  // Seeding by instance gives systems with different ids their own random sequences.
  rng_.Seed(static_cast<std::uint32_t>(InstanceId()));
}

void ParticleSystem::OnEnable() {
  // Without children, because a child system that is enabled handles its own playOnAwake;
  // including them here would emit their bursts twice.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  emitting_ = false;
  alive_ = 0;
}

// With children, `fn` reaches `self` only through the search result, so this relies on
// GetComponentsInChildren including the object it is called on.
template <class Fn>
static void ForSelfAndChildren(ParticleSystem& self, bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(self);
    return;
  }
  for (ParticleSystem* system : self.gameObject().GetComponentsInChildren<ParticleSystem>()) fn(*system);
}

// Restarts the cycle but keeps living particles, so calling it again adds another burst to those
// in flight, as far as the buffer has room.
void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(*this, withChildren, [](ParticleSystem& s) {
    s.playing_ = true;
    s.emitting_ = true;
    s.cycleTime_ = 0.0f;
    s.rateCarry_ = 0.0f;
    s.Emit(s.burstCount);
  });
}

// isPlaying() turns false at once, yet Simulate goes on ageing and moving the living particles
// because that part does not look at playing_.
void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(*this, withChildren, [](ParticleSystem& s) {
    s.playing_ = false;
    s.emitting_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(*this, withChildren, [](ParticleSystem& s) { s.alive_ = 0; });
}

void ParticleSystem::Emit(int n) {
  if (n > 0) Spawn(n);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return simulationSpace == SimulationSpace::Local ? transform().TransformPoint(particle.position) : particle.position;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // Share of life used up: age 0.2 of lifetime 0.8 gives 0.25. A lifetime of zero counts as fully
  // spent, which avoids dividing by zero.
  const float t = particle.lifetime > 0.0f ? Clamp01(particle.age / particle.lifetime) : 1.0f;
  const Color over = colorOverLifetime.At(t);
  const Color& c = particle.startColor;
  return {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
}

// Fills free slots from alive_ upwards. A slot may still hold a dead particle, so every field has
// to be set here.
void ParticleSystem::Spawn(int n) {
  const bool local = simulationSpace == SimulationSpace::Local;
  const Transform& t = transform();
  // A local particle starts from a zero origin and no rotation, since the object's transform is
  // applied later in WorldPosition. Applying it here too would count it twice.
  const Vec3 origin = local ? Vec3(0.0f) : t.position();
  const Quat rotation = local ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : t.rotation();
  // Particles beyond the free room are dropped: with 1000 slots and 995 alive, a burst of 10 adds
  // 5.
  const int room = static_cast<int>(buffer_.size() - alive_);
  for (int i = 0, count = std::min(n, room); i < count; ++i) {
    Particle& p = buffer_[alive_++];
    Vec3 offset(0.0f);
    Vec3 direction(0.0f, 1.0f, 0.0f);
    if (shape.type == EmitShape::Cone) {
      // An angle of 25 draws a spread from -25 to 25 degrees. A spread of 0 points along +y, and
      // positive values lean towards -x.
      const float spread = rng_.Range(-shape.angle, shape.angle) * kDegToRad;
      direction = Vec3(-std::sin(spread), std::cos(spread), 0.0f);
      offset = Vec3(rng_.Range(-shape.radius, shape.radius), 0.0f, 0.0f);
    } else {
      const float angle = rng_.Range(0.0f, 360.0f) * kDegToRad;
      direction = Vec3(std::cos(angle), std::sin(angle), 0.0f);
      // sqrt keeps births even over the disc instead of bunched at the centre.
      offset = direction * (shape.radius * std::sqrt(rng_.Value()));
    }
    p.position = origin + rotation * offset;
    p.velocity = rotation * direction * startSpeed.Draw(rng_);
    p.lifetime = startLifetime.Draw(rng_);
    p.size = startSize.Draw(rng_);
    p.startColor = startColor;
    p.age = 0.0f;
  }
}

void ParticleSystem::Draw(DrawList& list) const {
  ShapeDesc d;
  d.kind = sprite == ParticleSprite::Box ? ShapeKind::Box : ShapeKind::Circle;
  for (std::size_t i = 0; i < alive_; ++i) {
    const Particle& p = buffer_[i];
    d.size = Vec2(p.size);
    // `size` is a diameter, hence the half.
    d.radius = 0.5f * p.size;
    d.color = ColorOf(p);
    list.AddShape(glm::translate(glm::mat4(1.0f), WorldPosition(p)), d, sortingOrder);
  }
}

// Moves the last living particle into the freed slot, which costs the same at any index but
// changes the order of the particles. `index` must be below alive_.
void ParticleSystem::Kill(std::size_t index) { buffer_[index] = buffer_[--alive_]; }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Frozen time ends here, so neither particles nor the emission cycle advance.
  if (seconds <= 0.0f) return;
  Vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Gravity pulls down in the world whichever way the object is turned.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (std::size_t i = 0; i < alive_;) {
    Particle& p = buffer_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      Kill(i);  // the last particle moves into slot i; look at it next
      continue;
    }
    // Velocity changes first and the position then uses the new velocity; swapping the two lines
    // would alter the paths.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }

  // Emission follows the movement loop, so new particles keep age 0 and their birth position until
  // the next step.
  if (emitting_) {
    cycleTime_ += seconds;
    // The part of this step that lies inside the cycle. With duration 1 and a step of 0.1 that
    // takes cycleTime_ from 0.95 to 1.05, it is 0.1 - 0.05 = 0.05. Earlier in the cycle the outer
    // min limits it to the whole step.
    const float emitSpan = std::min(seconds, std::max(0.0f, seconds - (cycleTime_ - duration)));
    rateCarry_ += rateOverTime * (loop ? seconds : emitSpan);
    // More than the buffer holds is dropped anyway; the bound keeps a huge rate a valid int.
    const int owed = static_cast<int>(std::min(rateCarry_, static_cast<float>(maxParticles)));
    // Keeps the fraction for later steps: a rate of 10 over 0.25 seconds owes 2.5, so 2 are
    // emitted and 0.5 is carried.
    rateCarry_ -= static_cast<float>(owed);
    Emit(owed);
    if (cycleTime_ >= duration) {
      if (loop && duration > 0.0f) {
        // Keeps the overshoot, so 1.05 of a 1 second cycle goes on at 0.05 and the rhythm does not
        // drift. The test above keeps a zero duration away from fmod; such a system stops emitting
        // even when it loops.
        cycleTime_ = std::fmod(cycleTime_, duration);
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  // A system that ran out of emission still counts as playing until its last particle is gone.
  if (playing_ && !emitting_ && alive_ == 0) playing_ = false;
}

}  // namespace bf
