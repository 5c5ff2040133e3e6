#pragma once
// A CPU-simulated burst or stream of particles, drawn as small flat shapes
// (on the object's render layer, at its sorting order). Particles live in
// world space unless simulationSpace is Local. They advance on scaled game
// time, so slow motion slows them and a time scale of 0 freezes them. Storage is one fixed buffer of
// maxParticles, made when the system wakes; emitting more than fits drops
// the extra particles instead of allocating.
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace bf {

// Position and velocity are in the simulation space (world, or the object's own).
struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color startColor;
};

class ParticleSystem : public Renderer {
 public:
  // Scene data fields.
  FloatRange startLifetime{1.0f};  // seconds
  FloatRange startSpeed{5.0f};     // units per second
  FloatRange startSize{0.2f};      // diameter in units
  Color startColor;
  ColorOverLifetime colorOverLifetime;
  float gravityModifier = 0.0f;  // times the world's gravity
  ParticleShape shape;
  ParticleSprite sprite = ParticleSprite::Circle;
  SimulationSpace simulationSpace = SimulationSpace::World;
  int burstCount = 10;        // emitted at once on Play
  float rateOverTime = 0.0f;  // particles per second while playing
  float duration = 1.0f;      // seconds of one cycle of emission
  bool loop = false;          // repeats the cycle (and its burst) until stopped
  int maxParticles = 1000;
  bool playOnAwake = true;

  // Starts emitting (burst, then the rate for `duration`), and the child
  // systems with it unless told otherwise.
  void Play(bool withChildren = true);
  // Stops emitting; living particles play out.
  void Stop(bool withChildren = true);
  // Removes every living particle.
  void Clear(bool withChildren = true);
  // Emits n particles at once, playing or not.
  void Emit(int n);
  // Between Play and Stop (or the end of a cycle that does not loop, once
  // its particles are gone).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(alive_); }
  const Particle* particles() const { return buffer_.data(); }
  // Where a living particle is in the world now.
  Vec3 WorldPosition(const Particle& particle) const;
  // Colour of a living particle now (start colour x colour over lifetime).
  Color ColorOf(const Particle& particle) const;
  // The particle buffer's size, fixed when the system wakes.
  int capacity() const { return static_cast<int>(buffer_.size()); }

  // World gravity the modifier multiplies (units per second squared).
  static constexpr float kGravity = 9.81f;

  // One circle or box per living particle, at its size and colour.
  void Draw(DrawList& list) const override;

  void Awake() override;
  void OnEnable() override;
  // Switching a system off (or its object) stops it and drops its particles,
  // so hiding an effects node for a moment wipes what was flying.
  void OnDisable() override;
  void Update() override;
  // Advances the particles and the emission by `seconds` of game time.
  void Simulate(float seconds);

 private:
  void Spawn(int n);
  void Kill(std::size_t index);
  std::vector<Particle> buffer_;
  std::size_t alive_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;  // fractional particles owed by the rate
  RandomGenerator rng_;
};

}  // namespace bf
