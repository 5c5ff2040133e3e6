/*
 * Rounds, saturates, smooths and converts rotations for the rest of the game. The integer
 * conversions give a defined result for NaN and out-of-range input, and the two Euler functions
 * must keep the same axis order to undo each other.
 */
#include "platform/core/Math.h"

#include <climits>
#include <cmath>

namespace bf {

int RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  double floor = std::floor(value);
  double diff = value - floor;
  double result = floor;
  if (diff > 0.5) {
    result = floor + 1.0;
  } else if (diff == 0.5) {
    // On a tie the even neighbour wins: -2.5 has floor -3, which is odd, so the result is -2.
    result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
  }
  return TruncToInt(result);
}

int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  // The limits are tested before the cast because casting an out-of-range double to int is
  // undefined.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  return b > 0 ? INT_MAX : INT_MIN;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  // No time means no movement; velocity is kept, and the division by deltaTime below cannot meet
  // zero.
  if (deltaTime <= 0.0f) return current;
  // Closed form of a critically damped spring, Taylor-approximated exp(-x).
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // From 0 toward 10 at rest, with smoothTime 1 and deltaTime 0.5: x is 1, decay about 0.368, temp
  // -10, and the result 10 - 20 * 0.368, about 2.63.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the goal.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // The result equals the target by now, so this sets velocity to zero and the motion ends at
    // rest.
    velocity = (result - target) / deltaTime;
  }
  return result;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Quat QuatFromEuler(const Vec3& degrees) {
  Vec3 r = glm::radians(degrees);
  Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0.0f) w += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360 in float, which must become 0.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  // Inverse of q = qy * qx * qz.
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinX = Clamp(sinX, -1.0f, 1.0f);
  float x, y, z;
  // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so z
  // is set to 0 and y takes the whole turn.
  if (std::fabs(sinX) > 0.99999f) {
    x = std::copysign(glm::half_pi<float>(), sinX);
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0.0f;
  } else {
    x = std::asin(sinX);
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Color LerpColor(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace bf
