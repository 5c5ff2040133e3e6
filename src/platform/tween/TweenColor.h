#pragma once
// Colours the widget (label or picture) on its object, else its shape, alpha included.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenColor : public Tween {
 public:
  Color from;
  Color to;

 protected:
  void Apply(float t) override;
};

}  // namespace bf
