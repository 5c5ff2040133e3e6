#pragma once
// Settings of a hinge's spring, motor and limits. Angles in degrees, angular
// speeds in degrees per second. In template data each is an object with the
// member names below, e.g. "spring": {"spring": 100, "damper": 3, "targetPosition": -10}.
#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"

namespace bf {

struct JointSpring {
  float spring = 0.0f;          // stiffness, torque per radian of error
  float damper = 0.0f;          // torque per radian per second
  float targetPosition = 0.0f;  // degrees
  bool operator==(const JointSpring&) const = default;
};

struct JointMotor {
  float force = 0.0f;           // largest torque the motor may apply
  float targetVelocity = 0.0f;  // degrees per second
  bool freeSpin = false;        // drives only, never brakes a faster spin
  bool operator==(const JointMotor&) const = default;
};

struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;
  bool operator==(const JointLimits&) const = default;
};

template <>
struct FieldCodec<JointSpring> : PlainCopy<JointSpring> {
  static void Read(const nlohmann::json& j, JointSpring& v, LoadContext&) {
    ReadContentMember(j, "spring", v.spring);
    ReadContentMember(j, "damper", v.damper);
    ReadContentMember(j, "targetPosition", v.targetPosition);
  }
};

template <>
struct FieldCodec<JointMotor> : PlainCopy<JointMotor> {
  static void Read(const nlohmann::json& j, JointMotor& v, LoadContext&) {
    ReadContentMember(j, "force", v.force);
    ReadContentMember(j, "targetVelocity", v.targetVelocity);
    ReadContentMember(j, "freeSpin", v.freeSpin);
  }
};

template <>
struct FieldCodec<JointLimits> : PlainCopy<JointLimits> {
  static void Read(const nlohmann::json& j, JointLimits& v, LoadContext&) {
    ReadContentMember(j, "min", v.min);
    ReadContentMember(j, "max", v.max);
  }
};

}  // namespace bf
