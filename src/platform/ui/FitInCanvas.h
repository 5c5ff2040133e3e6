#pragma once
// Keeps a panel on the screen when the player's UI scale makes it larger
// than the canvas: put on a full-canvas layer (anchors spread over its
// parent) that holds the panel, it shrinks the layer just enough for the
// panel and a margin to fit, and widens the layer by as much, so the layer
// still covers the whole canvas (a dimmed backdrop stays whole). At a size
// that fits it leaves the layer as it is.
//
// Scene data ("FitInCanvas"): "content" (the panel's RectTransform), "margin"
// (canvas units kept free on each side, default 16).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class RectTransform;

class FitInCanvas : public Component {
 public:
  Ref<RectTransform> content;
  float margin = 16.0f;

  void LateUpdate() override;
  // The layer's scale for a parent of size `room` and a panel of size `panel`.
  static float ScaleFor(Vec2 room, Vec2 panel, float margin);
};

}  // namespace bf
