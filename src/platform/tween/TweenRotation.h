#pragma once
// Turns its object: local Euler angles in degrees, blended angle by angle.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenRotation : public Tween {
 public:
  Vec3 from{0.0f};
  Vec3 to{0.0f};

 protected:
  void Apply(float t) override;
};

}  // namespace bf
