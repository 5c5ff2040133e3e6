#include "vehicle/VehicalWheel.h"

#include <cmath>

#include "game/GroundMarker.h"
#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf {

namespace {
// Motor target in degrees per second per unit of speed.
constexpr float kDegreesPerSpeed = -60.0f;
// Above this ratio of linear speed to rim speed the wheel slides more than it turns.
constexpr float kMaxDustRatio = 1.5f;
constexpr float kDustDivisor = 20.0f;
}  // namespace

void VehicalWheel::Start() {
  RegisterLink();
  // Scene data may point at a hinge or collider of its own; else the wheel's own.
  if (!_hingeJoint) _hingeJoint = GetComponent<HingeJoint>();
  if (!_sphereCollider) _sphereCollider = GetComponent<SphereCollider>();
  _rigidbody = GetComponent<Rigidbody>();
}

void VehicalWheel::SetMotor(float torque, float speed) {
  HingeJoint* hinge = _hingeJoint.Get();
  if (!(_Torque > 0.0f) || hinge == nullptr) return;
  hinge->SetUseMotor(true);
  JointMotor motor = hinge->motor();
  motor.force = _Torque * torque;
  motor.targetVelocity = kDegreesPerSpeed * speed;
  motor.freeSpin = true;
  hinge->SetMotor(motor);
}

float VehicalWheel::AngularSpeed() const {
  Rigidbody* body = _rigidbody.Get();
  return body != nullptr ? body->angularVelocity().z : 0.0f;
}

std::optional<float> VehicalWheel::DustStrength(float linearSpeed, float rimSpeed, float contactSpeed, float mass) {
  // A wheel that hardly turns throws no dust; the ratio below would divide by ~0.
  if (!(std::fabs(rimSpeed) > kMinRimSpeed)) return std::nullopt;
  const float ratio = std::fabs(linearSpeed) / std::fabs(rimSpeed);
  if (ratio > kMaxDustRatio) return std::nullopt;
  return (1.0f - ratio) * (static_cast<float>(TruncToInt(std::fabs(contactSpeed))) + mass) / kDustDivisor;
}

void VehicalWheel::OnCollisionStay(const Collision& collision) {
  Rigidbody* body = _rigidbody.Get();
  if (!(_Torque > 0.0f) || collision.contactCount() == 0 || Time::timeScale() <= 0.0f || body == nullptr) return;
  const float radius = _sphereCollider ? _sphereCollider->radius() : 0.0f;
  const float rimSpeed = std::fabs(body->angularVelocity().z * radius);
  const float contactSpeed = glm::length(collision.relativeVelocity);
  const auto strength = DustStrength(glm::length(body->velocity()), rimSpeed, contactSpeed, body->mass());
  if (!strength || collision.gameObject == nullptr || !IsGroundObject(*collision.gameObject)) return;
  if (ParticleElement* dust = ParticlesManager::Find(world(), _particleName)) {
    dust->Emit(collision.GetContact(0).point, 0.0f, *strength);
  }
}

namespace {
const bool kRegistered = ComponentRegistrar<VehicalWheel>("VehicalWheel")
                             .Base("VehiclePart")
                             .Field("_Torque", &VehicalWheel::_Torque)
                             .Field("_hingeJoint", &VehicalWheel::_hingeJoint)
                             .Field("_sphereCollider", &VehicalWheel::_sphereCollider)
                             .Field("_particleName", &VehicalWheel::_particleName)
                             .Register();
}  // namespace

}  // namespace bf
