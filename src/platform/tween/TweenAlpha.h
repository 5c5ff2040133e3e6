#pragma once
// Fades its object: a Panel there (the whole group), else the widget there, else its shape.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenAlpha : public Tween {
 public:
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void Apply(float t) override;
};

}  // namespace bf
