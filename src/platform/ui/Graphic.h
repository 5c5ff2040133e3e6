#pragma once
// Base of the widgets that draw (labels, pictures): a colour with its alpha,
// and whether the widget catches taps. Widgets draw in their node's
// rectangle, after their parents and earlier siblings (so on top of them),
// on the UI layer's camera; the canvas's sorting order comes first.
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace bf {

class Graphic : public Renderer {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // The colour it is drawn with: its alpha times that of every Panel above it.
  Color DrawnColor() const;
  float DrawnAlpha() const { return DrawnColor().a; }

  Color color_;
  // A tap on a raycast target hits it (and does not reach the world).
  bool raycastTarget_ = true;

 protected:
  // The part of this widget's local space that clipping scroll views above
  // it let show (their views, as boxes in this space); none when unclipped.
  std::optional<Rect> LocalClip() const;
  // The draw list's sorting order: the canvas's plus the widget's own.
  int DrawOrder() const;
};

}  // namespace bf
