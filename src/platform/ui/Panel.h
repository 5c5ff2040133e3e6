#pragma once
// A group of widgets faded together: its alpha multiplies the alpha of every
// widget below it. An alpha tween on a node with a Panel fades the group.
#include "platform/core/Component.h"

namespace bf {

class Panel : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  float alpha_ = 1.0f;
};

}  // namespace bf
