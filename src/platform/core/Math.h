#pragma once
// Number conventions of the game: points are rounded half to even, other
// real-to-integer conversions truncate toward zero.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

namespace bf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// Round to the nearest integer, ties to the even integer (2.5 -> 2, 7.5 -> 8).
int RoundHalfEven(double value);
// Truncate toward zero (2.85 -> 2, -2.85 -> -2); out-of-range values saturate.
int TruncToInt(double value);
// a + b, held at the int range instead of overflowing: a long enough run
// keeps scoring, and its total must stop at the top rather than wrap.
int SaturatingAdd(int a, int b);

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Critically damped approach of `current` toward `target`; `velocity` carries
// the state between calls. A smoothing time of about the time to reach the goal.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);

// Euler angles in degrees, applied about z, then x, then y (the engine's convention).
Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);
inline Quat QuatFromZ(float degrees) { return QuatFromEuler(Vec3(0.0f, 0.0f, degrees)); }

// Colour as four floats in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;
};
Color LerpColor(const Color& a, const Color& b, float t);

}  // namespace bf
