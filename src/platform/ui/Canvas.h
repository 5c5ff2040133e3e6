#pragma once
// The root of a UI tree. It covers the whole window: its rectangle is the
// window size divided by the scale factor, so at the 1280x720 design
// resolution it is 1280x720 units, and a window of another shape widens or
// heightens it while children anchored to its edges follow them. Its origin
// is the window's centre; x grows right and y up, as on the screen. The
// camera that draws it (orthographic, on the UI layer) is kept showing the
// canvas's height.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr int kUILayer = 5;

  // How the scale follows the window: 0 by its width, 1 by its height, in
  // between a blend (on a logarithmic scale, so 0.5 treats both alike).
  float matchWidthOrHeight = 0.5f;
  Vec2 referenceResolution{1280.0f, 720.0f};
  // Canvases with a higher order draw above and take taps first.
  int sortingOrder = 0;
  Ref<Camera> camera;

  // Window pixels per canvas unit for a window of this size.
  float ScaleFor(Vec2 screenPixels) const;
  float scaleFactor() const { return scale_; }
  // Screen pixels (origin bottom left, y up) to the canvas's local space and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  // A point in a node's local space to screen pixels.
  Vec2 LocalToScreen(const Transform& node, Vec2 local) const;

  // Sizes the canvas for a window of this size (the UI system calls this);
  // the player's UI scale above 1 makes every widget larger and the canvas
  // smaller in units, so edge-anchored widgets stay on the screen.
  void Fit(Vec2 screenPixels, float userScale = 1.0f);

  void Awake() override;
  void OnDestroy() override;

 private:
  RectTransform& Rect();
  float scale_ = 1.0f;
  Vec2 screen_{1280.0f, 720.0f};
};

}  // namespace bf
