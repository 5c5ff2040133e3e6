#pragma once
// A motorised wheel: a vehicle part held by a hinge whose motor drives it.
// While it touches the ground and spins faster than it rolls, it throws dust.
#include <optional>
#include <string>

#include "vehicle/VehiclePart.h"

namespace bf {

class HingeJoint;
class SphereCollider;

class VehicalWheel : public VehiclePart {
 public:
  // Motor strength factor; 0 or less: no motor and no dust.
  float _Torque = 0.0f;
  Ref<HingeJoint> _hingeJoint;
  Ref<SphereCollider> _sphereCollider;
  std::string _particleName = "wheeldust";

  // Below this rim speed (units per second) the wheel is taken as not turning.
  static constexpr float kMinRimSpeed = 1e-3f;

  void Start() override;
  void OnCollisionStay(const Collision& collision) override;

  // Starts the hinge motor with force _Torque x torque, target -60 x speed
  // degrees per second (negative turns the wheel forward) and free spin.
  void SetMotor(float torque, float speed);
  // Angular velocity about z, radians per second.
  float AngularSpeed() const;

  // Dust burst strength for a wheel moving at `linearSpeed` with rim speed
  // `rimSpeed`: positive while it spins faster than it moves. None when it
  // slides (more than 1.5 times its rim speed) or hardly turns at all.
  static std::optional<float> DustStrength(float linearSpeed, float rimSpeed, float contactSpeed, float mass);

 protected:
  // The wheel joins the ground-contact graph on its first frame instead.
  bool RegistersLinkAtCreation() const override { return false; }
};

}  // namespace bf
