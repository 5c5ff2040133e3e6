#include "platform/ui/Picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Picture>("Picture")
                             .Base("Graphic")
                             .Field("sprite", &Picture::sprite_)
                             .Field("fillMethod", &Picture::fillMethod_)
                             .Field("fillAmount", &Picture::fillAmount_)
                             .Field("fillOrigin", &Picture::fillOrigin_)
                             .Field("fillClockwise", &Picture::fillClockwise_)
                             .Field("cornerRadius", &Picture::cornerRadius_)
                             .Method("SetNativeSize", &Picture::SetNativeSize)
                             .Register();

bool IsBar(PictureFillMethod m) { return m == PictureFillMethod::Horizontal || m == PictureFillMethod::Vertical; }
}  // namespace

const std::vector<const char*>& EnumNames<PictureFillMethod>::Names() {
  static const std::vector<const char*> names{"None", "Horizontal", "Vertical", "Radial360"};
  return names;
}

void Picture::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  const Texture* texture = sprite_.texture(world());
  if (texture == nullptr || rt == nullptr) {
    log::Warn("picture '{}': no sprite size to take", name());
    return;
  }
  // With spread anchors the size is partly the parent's; take it all from sizeDelta.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height)));
}

std::vector<Vec2> Picture::Fan() const {
  return FillFan(RectOf(gameObject()), fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
}

void Picture::Draw(DrawList& list) const {
  if (!InsideClip()) return;
  const Rect r = RectOf(gameObject());
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  if (const Texture* texture = sprite_.texture(world())) {
    DrawSprite(list, *texture);
    return;
  }
  const glm::mat4& world = transform().localToWorldMatrix();
  ShapeDesc shape;
  shape.color = DrawnColor();
  const bool whole = fillMethod_ == PictureFillMethod::None || fillAmount_ >= 1.0f;
  if (whole || IsBar(fillMethod_)) {
    // A bar is the box of its shown part.
    const std::vector<Vec2> fan = whole ? FillFan(r, PictureFillMethod::None, 1.0f, 0, true) : Fan();
    if (fan.empty()) return;
    const Vec2 lo = fan[0];
    const Vec2 hi = fan[2];
    shape.kind = whole && cornerRadius_ > 0.0f ? ShapeKind::RoundedBox : ShapeKind::Box;
    shape.size = hi - lo;
    shape.radius = cornerRadius_;
    list.AddShape(glm::translate(world, Vec3((lo + hi) * 0.5f, 0.0f)), shape, DrawOrder());
    return;
  }
  const std::vector<Vec2> fan = Fan();
  if (fan.size() < 3) return;
  shape.kind = ShapeKind::Polygon;
  shape.points = fan;
  list.AddShape(world, shape, DrawOrder());
}

void Picture::DrawSprite(DrawList& list, const Texture& texture) const {
  const Rect r = RectOf(gameObject());
  QuadDesc q;
  q.texture = &texture;
  q.color = DrawnColor();
  Vec2 lo = r.min;
  Vec2 hi = r.max();
  if (IsBar(fillMethod_) && fillAmount_ < 1.0f) {
    // A bar shows a cut of the picture: shrink the quad and its texture area alike.
    const std::vector<Vec2> fan = Fan();
    if (fan.empty()) return;
    lo = fan[0];
    hi = fan[2];
    const Vec2 u0 = (lo - r.min) / r.size;
    const Vec2 u1 = (hi - r.min) / r.size;
    q.uvRect = Vec4(u0.x, u0.y, u1.x, u1.y);
  } else if (fillMethod_ == PictureFillMethod::Radial360) {
    // The back-end sweeps clockwise from the top, whatever origin is asked.
    q.fill = FillMethod::Radial;
    q.fillAmount = fillAmount_;
  }
  q.size = hi - lo;
  list.AddQuad(glm::translate(transform().localToWorldMatrix(), Vec3((lo + hi) * 0.5f, 0.0f)), q, DrawOrder());
}

}  // namespace bf
