#pragma once
// Conversions between the game's 3D types and Box2D's plane. Internal to the
// physics layer: nothing outside src/platform/physics includes this.
#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Math.h"

namespace bf {

inline b2Vec2 ToB2(const Vec3& v) { return {v.x, v.y}; }
inline b2Vec2 ToB2(const Vec2& v) { return {v.x, v.y}; }
inline Vec3 ToVec3(const b2Vec2& v, float z = 0.0f) { return {v.x, v.y, z}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

// Turn about z of a rotation: the angle of its x axis in the plane, radians.
inline float AngleAboutZ(const Quat& q) {
  const Vec3 right = q * Vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(right.y, right.x);
}
inline Quat QuatAboutZ(float radians) { return glm::angleAxis(radians, Vec3(0.0f, 0.0f, 1.0f)); }

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace bf
