/*
 * Draws a sprite or a plain colour in the node's rectangle, whole, as a bar or as a pie. Draw has
 * three ways: a textured pie becomes a radial quad, a plain pie becomes a polygon cut to the clip,
 * and the rest becomes a box trimmed first by the fill and then by the clip. Each way stops early
 * when nothing is left to show.
 */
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

}  // namespace

// Keep these in the enum's order, as the index is taken for the value.
const std::vector<const char*>& EnumNames<PictureFillMethod>::Names() {
  static const std::vector<const char*> names{"None", "Horizontal", "Vertical", "Radial360"};
  return names;
}

void Picture::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  const Texture* texture = sprite_.texture(world());
  // Without a texture or a rectangle the size stays as it was.
  if (texture == nullptr || rt == nullptr) {
    log::Warn("picture '{}': no sprite size to take", name());
    return;
  }
  // With spread anchors the size is partly the parent's; take it all from sizeDelta.
  rt->SetAnchorMax(rt->anchorMin());
  // One texture pixel becomes one canvas unit: a 256x128 texture gives a size of 256x128.
  rt->SetSizeDelta(Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height)));
}

std::vector<Vec2> Picture::Fan() const {
  return FillFan(RectOf(gameObject()), fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
}

void Picture::Draw(DrawList& list) const {
  const Rect r = RectOf(gameObject());
  // An empty rectangle must stop here, because the texture area further down is divided by its
  // size.
  if (r.empty()) return;
  const std::optional<Rect> clip = LocalClip();
  const Texture* texture = sprite_.texture(world());
  const glm::mat4& model = transform().localToWorldMatrix();
  const Color color = DrawnColor();
  // A full pie covers the whole rectangle, so it falls through to the box, which can be cut and
  // can have rounded corners.
  if (fillMethod_ == PictureFillMethod::Radial360 && fillAmount_ < 1.0f) {
    if (texture != nullptr) {
      // The back-end sweeps textures clockwise from the top, whatever origin is
      // asked, and cannot cut them: such a pie shows while its centre is in view.
      if (clip && !clip->Contains(r.center())) return;
      QuadDesc q;
      q.texture = texture;
      q.color = color;
      q.size = r.size;
      q.fill = FillMethod::Radial;
      q.fillAmount = fillAmount_;
      list.AddQuad(glm::translate(model, Vec3(r.center(), 0.0f)), q, DrawOrder());
      return;
    }
    std::vector<Vec2> fan = Fan();
    if (clip) fan = ClipToRect(fan, *clip);
    // Fewer than three points enclose no area, as when the pie lies wholly outside the clip.
    if (fan.size() < 3) return;
    ShapeDesc shape;
    shape.kind = ShapeKind::Polygon;
    shape.color = color;
    shape.points = fan;
    // The fan's points are already in the node's local space, so the matrix gets no shift to the
    // centre as the quads and boxes do.
    list.AddShape(model, shape, DrawOrder());
    return;
  }
  // Whole, or a bar: the box of the shown part, cut to the view.
  Rect shown = r;
  if (fillMethod_ == PictureFillMethod::Horizontal || fillMethod_ == PictureFillMethod::Vertical) {
    const std::vector<Vec2> bar = Fan();
    if (bar.empty()) return;
    // This takes points 0 and 2 as the bar's lowest and highest corners, so it depends on the
    // order in which FillFan lists them.
    shown = {bar[0], bar[2] - bar[0]};
  }
  if (clip) shown = Intersection(shown, *clip);
  if (shown.empty()) return;
  const glm::mat4 at = glm::translate(model, Vec3(shown.center(), 0.0f));
  if (texture != nullptr) {
    QuadDesc q;
    q.texture = texture;
    q.color = color;
    q.size = shown.size;
    // The same cut of the picture: its texture area shrinks with the box.
    const Vec2 u0 = (shown.min - r.min) / r.size;
    // Example: a rectangle 200 wide cut to its left 50 gets u from 0 to 0.25, so a quarter of the
    // picture shows at its normal scale and is not squeezed.
    const Vec2 u1 = (shown.max() - r.min) / r.size;
    q.uvRect = Vec4(u0.x, u0.y, u1.x, u1.y);
    list.AddQuad(at, q, DrawOrder());
    return;
  }
  ShapeDesc shape;
  shape.color = color;
  shape.size = shown.size;
  // A cut box is drawn square, since rounding it would also round the edge where the fill or the
  // view cuts it.
  const bool cut = shown.size != r.size;
  shape.kind = cornerRadius_ > 0.0f && !cut ? ShapeKind::RoundedBox : ShapeKind::Box;
  shape.radius = cornerRadius_;
  list.AddShape(at, shape, DrawOrder());
}

}  // namespace bf
