/*
 * Turns the window's size into a scale and a root rectangle, and converts points between window
 * pixels and canvas units. Fit stores the size and scale that both conversions read, so they
 * answer for the window last fitted. Awake registers the canvas with the UI system and fits it at
 * once, and OnDestroy takes it off the system again.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Canvas>("Canvas")
                             .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
                             .Field("referenceResolution", &Canvas::referenceResolution)
                             .Field("sortingOrder", &Canvas::sortingOrder)
                             .Field("camera", &Canvas::camera)
                             .Register();
}  // namespace

float Canvas::ScaleFor(Vec2 screenPixels) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
      screenPixels.y <= 0.0f) {
    return 1.0f;
  }
  // Example: a 2560x720 window against 1280x720 gives 1 by width and 0 by height; a match of 0.5
  // blends them to 0.5, so the scale is about 1.41.
  const float byWidth = std::log2(screenPixels.x / referenceResolution.x);
  const float byHeight = std::log2(screenPixels.y / referenceResolution.y);
  return std::exp2(Lerp(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
}

RectTransform& Canvas::Rect() {
  auto* rt = GetComponent<RectTransform>();
  return rt ? *rt : *gameObject().AddComponent<RectTransform>();
}

void Canvas::Fit(Vec2 screenPixels, float userScale) {
  screen_ = screenPixels;
  scale_ = ScaleFor(screenPixels) * userScale;
  RectTransform& rt = Rect();
  // The conversions put the origin at the window's centre, which fits the rectangle only while its
  // pivot is in the middle.
  if (rt.pivot() != Vec2(0.5f)) rt.SetPivot(Vec2(0.5f));
  rt.SetSizeDelta(screenPixels / scale_);
  // An orthographic size is half the height shown: 720 units give 360.
  if (Camera* cam = camera.Get()) cam->orthographicSize = rt.sizeDelta().y * 0.5f;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return (screen - screen_ * 0.5f) / scale_; }

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return canvas * scale_ + screen_ * 0.5f; }

Vec2 Canvas::LocalToScreen(const Transform& node, Vec2 local) const {
  const Vec3 world = node.TransformPoint(Vec3(local, 0.0f));
  return CanvasToScreen(Vec2(transform().InverseTransformPoint(world)));
}

void Canvas::Awake() {
  gameObject().SetLayer(kUILayer);
  UISystem& ui = UISystem::Of(world());
  ui.AddCanvas(*this);
  Fit(ui.screenSize(), ui.userScale());
}

void Canvas::OnDestroy() {
  if (auto* ui = world().GetSystem<UISystem>()) ui->RemoveCanvas(*this);
}

}  // namespace bf
