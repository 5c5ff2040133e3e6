#pragma once
// Scales its object (local scale).
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenScale : public Tween {
 public:
  Vec3 from{1.0f};
  Vec3 to{1.0f};

 protected:
  void Apply(float t) override;
};

}  // namespace bf
