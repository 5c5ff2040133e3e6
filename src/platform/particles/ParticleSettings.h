#pragma once
// The authored values of a particle system that are more than one number.
//
//   "startLifetime": 0.8            or [0.5, 1.2] (drawn per particle)
//   "colorOverLifetime": { "from": [1, 1, 1, 1], "to": [1, 1, 1, 0] }
//   "shape": { "type": "Cone", "angle": 25, "radius": 0.1 }   or { "type": "Circle", "radius": 0.5 }
#include <string>

#include "platform/core/FieldCodec.h"

namespace bf {

class RandomGenerator;

// A constant or a range a value is drawn from, both ends included.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  bool isConstant() const { return min == max; }
  float Draw(RandomGenerator& rng) const;
  // The authored value when constant, else the middle of the range.
  float Mid() const { return 0.5f * (min + max); }
  FloatRange Scaled(float factor) const { return {min * factor, max * factor}; }
};

// Colour multiplied over a particle's start colour from birth to death.
struct ColorOverLifetime {
  bool enabled = false;
  Color from{1, 1, 1, 1};
  Color to{1, 1, 1, 1};
  Color At(float lifeFraction) const { return enabled ? LerpColor(from, to, lifeFraction) : Color{}; }
};

enum class EmitShape { Cone, Circle };

// Where particles are born and which way they fly. Cone: along the system's
// up axis, spread up to `angle` degrees either side, born within `radius`
// across the axis. Circle: born within `radius` of the centre, flying
// outward in the system's plane.
struct ParticleShape {
  EmitShape type = EmitShape::Cone;
  float angle = 25.0f;
  float radius = 0.0f;
};

// How a particle is drawn.
enum class ParticleSprite { Circle, Box };

// World: once born, particles no longer follow the system's object (sparks
// left behind a moving car). Local: they move with it (a flame on a rocket).
enum class SimulationSpace { World, Local };

template <>
struct EnumNames<EmitShape> {
  static constexpr bool kDefined = true;
  static const std::vector<std::string>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};
template <>
struct EnumNames<ParticleSprite> {
  static constexpr bool kDefined = true;
  static const std::vector<std::string>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

template <>
struct EnumNames<SimulationSpace> {
  static constexpr bool kDefined = true;
  static const std::vector<std::string>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

template <>
struct FieldCodec<FloatRange> : PlainCopy<FloatRange> {
  static void Read(const nlohmann::json& j, FloatRange& v, LoadContext& ctx);
};
template <>
struct FieldCodec<ColorOverLifetime> : PlainCopy<ColorOverLifetime> {
  static void Read(const nlohmann::json& j, ColorOverLifetime& v, LoadContext& ctx);
};
template <>
struct FieldCodec<ParticleShape> : PlainCopy<ParticleShape> {
  static void Read(const nlohmann::json& j, ParticleShape& v, LoadContext& ctx);
};

}  // namespace bf
