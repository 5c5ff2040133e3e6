/*
 * Each late update measures the parent's rectangle and the panel, then sets the layer's scale and
 * its extra size as a pair.
 */
#include "platform/ui/FitInCanvas.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<FitInCanvas>("FitInCanvas")
                             .Field("content", &FitInCanvas::content)
                             .Field("margin", &FitInCanvas::margin)
                             .Register();
}  // namespace

float FitInCanvas::ScaleFor(Vec2 room, Vec2 panel, float margin) {
  float scale = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float free = room[axis] - 2.0f * margin;
    // The scale starts at 1 and can only shrink. An axis with no panel size or no free room is
    // skipped, which avoids a zero or negative divisor or scale.
    if (panel[axis] > 0.0f && free > 0.0f) scale = std::min(scale, free / panel[axis]);
  }
  return scale;
}

void FitInCanvas::LateUpdate() {
  auto* layer = GetComponent<RectTransform>();
  const RectTransform* panel = content.Get();
  if (layer == nullptr || panel == nullptr) return;
  const Vec2 room = layer->ParentRect().size;
  const float scale = ScaleFor(room, panel->size(), margin);
  // Example: room 800, panel 960 and margin 16 give scale 768 / 960 = 0.8 and 200 extra units;
  // 1000 * 0.8 covers 800 again.
  const Vec2 widen = room * (1.0f / scale - 1.0f);
  if (transform().localScale() != Vec3(scale, scale, 1.0f)) transform().SetLocalScale(Vec3(scale, scale, 1.0f));
  if (layer->sizeDelta() != widen) layer->SetSizeDelta(widen);
}

}  // namespace bf
