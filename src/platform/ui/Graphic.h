#pragma once
// Base of the widgets that draw (labels, pictures): a colour with its alpha,
// and whether the widget catches taps.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // The alpha it is drawn with: its own times that of every Panel above it.
  float DrawnAlpha() const;

  Color color_;
  // A tap on a raycast target hits it (and does not reach the world).
  bool raycastTarget_ = true;
};

}  // namespace bf
