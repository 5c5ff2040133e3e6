#pragma once
// Spins a body at a constant rate about z (a rocket sled's turbine, a saw's blade).
#include "platform/core/Component.h"

namespace bf {

class Rigidbody;

class VelocityAngle : public Component {
 public:
  Ref<Rigidbody> _rigidbody;
  float _velocity = 0.0f;  // radians per second

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace bf
