#pragma once
// One breakable rigid body of a vehicle. When the physics engine breaks the
// joint on this part's object, the part scores, counts towards the vehicle's
// breaks, throws crash particles, moves to the broken-parts layer and plays a
// crash sound. As a ground-contact node it lets a stick man riding the vehicle
// count as grounded through the wheels.
#include "platform/core/Math.h"
#include "ragdoll/GroundCheck.h"

namespace bf {

class Rigidbody;
class RandomAudio;
class Vehicle;

class VehiclePart : public GroundCheck {
 public:
  Ref<Rigidbody> _rigidbody;
  Ref<Vehicle> _vehicle;
  bool _IsBroken = false;
  Ref<RandomAudio> _AudioCrash;
  Ref<Transform> _centerMass;
  Vec3 _BreakPosition{0.0f, 0.0f, 0.0f};

  void Start() override;
  void OnJointBreak(float breakForce) override;

  bool IsVehiclePart() const override { return true; }
  // The owning vehicle's catalogue id; -1 before the vehicle's first frame.
  int VehicleId() const override;
};

}  // namespace bf
