#pragma once
// A conveyor belt: a body on it moves at the belt's speed, whatever it did before.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Conveyor : public Component {
 public:
  void OnCollisionStay(const Collision& collision) override;

  // What scene data sets.
  struct Settings {
    Vec3 _Dir{1.0f, 0.0f, 0.0f};
    float _Force = 0.0f;  // belt speed factor
  };
  Settings settings;
};

}  // namespace bf
