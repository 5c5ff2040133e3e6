#pragma once
// Moves its object's local position.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenPosition : public Tween {
 public:
  Vec3 from{0.0f};
  Vec3 to{0.0f};

 protected:
  void Apply(float t) override;
};

}  // namespace bf
