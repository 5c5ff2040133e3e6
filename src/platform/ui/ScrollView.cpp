/*
 * Scrolls a content node by writing its local position, whether by a drag, a jump or a spring.
 * Drags and springs pass their positions through Clamped, which compares the content's bounds with
 * the view's rectangle. Drag only acts between BeginDrag and EndDrag, while Update advances a
 * spring and stands still during a drag. Bounds are measured afresh on each call, so added or
 * hidden children count at once.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<ScrollView>("ScrollView")
                             .Field("content", &ScrollView::content_)
                             .Field("horizontal", &ScrollView::horizontal_)
                             .Field("vertical", &ScrollView::vertical_)
                             .Field("clip", &ScrollView::clip_)
                             .Field("onDragFinished", &ScrollView::onDragFinished_)
                             .Method("ResetPosition", &ScrollView::ResetPosition)
                             .Register();

// Springs closer than this (canvas units) snap to their target.
constexpr float kSpringSnap = 0.5f;
}  // namespace

Rect ScrollView::ViewRect() const { return RectOf(gameObject()); }

// Child rectangles are first merged in the content's space, then scaled and moved into the view's.
// Rotation is not taken into account.
Rect ScrollView::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (content == nullptr) return {};
  const Transform& ct = content->transform();
  Vec2 lo(std::numeric_limits<float>::max());
  Vec2 hi(std::numeric_limits<float>::lowest());
  for (int i = 0; i < ct.childCount(); ++i) {
    const Transform* child = ct.GetChild(i);
    if (!child->gameObject().activeSelf()) continue;
    const Rect r = RectOf(child->gameObject());
    const Vec2 scale(child->localScale());
    const Vec2 at(child->localPosition());
    lo = glm::min(lo, at + r.min * scale);
    hi = glm::max(hi, at + r.max() * scale);
  }
  // Still inverted limits mean no active child was found, so the content's own rectangle stands
  // in.
  if (lo.x > hi.x) {
    const Rect own = content->rect();
    lo = own.min;
    hi = own.max();
  }
  // Into the view's space.
  const Vec2 scale(ct.localScale());
  const Vec2 at(ct.localPosition());
  return {at + lo * scale, (hi - lo) * scale};
}

Vec2 ScrollView::ContentPosition() const { return content_ ? Vec2(content_->transform().localPosition()) : Vec2(0.0f); }

void ScrollView::SetContentPosition(Vec2 p) {
  if (!content_) return;
  Transform& ct = content_->transform();
  ct.SetLocalPosition(Vec3(p, ct.localPosition().z));
}

Vec2 ScrollView::Clamped(Vec2 p) const {
  const Rect view = ViewRect();
  const Rect bounds = ContentBounds();
  // Moving the content by some amount moves its bounds by the same amount, so the bounds at p need
  // no second measurement.
  const Vec2 shift = p - ContentPosition();
  const Vec2 lo = bounds.min + shift;  // the bounds with the content at p
  const Vec2 hi = bounds.max() + shift;
  Vec2 out = p;
  if (horizontal_) {
    if (bounds.size.x <= view.size.x) {
      out.x += view.min.x - lo.x;
    } else {
      // Content wider than the view keeps the lower limit below the upper one, as std::clamp
      // requires. With a view of 0..100 and content at 20..320, the limits are -220 and -20, so 0
      // becomes -20 and the left edge closes the gap.
      out.x += std::clamp(0.0f, view.max().x - hi.x, view.min.x - lo.x);
    }
  }
  if (vertical_) {
    if (bounds.size.y <= view.size.y) {
      // Y points up, so the start of a short list is its top edge, hence max rather than min.
      out.y += view.max().y - hi.y;
    } else {
      out.y += std::clamp(0.0f, view.max().y - hi.y, view.min.y - lo.y);
    }
  }
  return out;
}

void ScrollView::ResetPosition() {
  // A spring left running would pull the content away again on the next Update.
  springing_ = false;
  const Rect view = ViewRect();
  const Rect bounds = ContentBounds();
  Vec2 p = ContentPosition();
  if (horizontal_) p.x += view.min.x - bounds.min.x;
  if (vertical_) p.y += view.max().y - bounds.max().y;
  SetContentPosition(p);
}

Vec2 ScrollView::Centering(Vec2 contentPoint) const {
  Vec2 p = ContentPosition();
  const Vec2 scale = content_ ? Vec2(content_->transform().localScale()) : Vec2(1.0f);
  const Vec2 inView = p + contentPoint * scale;
  const Vec2 move = ViewRect().center() - inView;
  if (horizontal_) p.x += move.x;
  if (vertical_) p.y += move.y;
  return Clamped(p);
}

void ScrollView::CenterOn(const Transform& child, float strength) {
  if (!content_ || !child.IsChildOf(content_->transform())) return;
  const Transform& ct = content_->transform();
  // The child may sit several levels below the content, so its centre goes through world space to
  // reach the content's space.
  const Vec3 centreWorld = child.TransformPoint(Vec3(RectOf(child.gameObject()).center(), 0.0f));
  const Vec2 target = Centering(Vec2(ct.InverseTransformPoint(centreWorld)));
  if (strength > 0.0f) {
    SpringTo(target, strength);
  } else {
    springing_ = false;
    SetContentPosition(target);
  }
}

void ScrollView::SpringTo(Vec2 target, float strength) {
  // Clamped once here; Update then heads for this target without clamping again.
  springTarget_ = Clamped(target);
  springStrength_ = strength;
  springing_ = true;
}

void ScrollView::BeginDrag() {
  dragging_ = true;
  // The pointer takes over, and the old spring does not resume after the drag.
  springing_ = false;
}

void ScrollView::Drag(Vec2 delta) {
  if (!dragging_) return;
  Vec2 p = ContentPosition();
  if (horizontal_) p.x += delta.x;
  if (vertical_) p.y += delta.y;
  SetContentPosition(Clamped(p));
}

void ScrollView::EndDrag() {
  if (!dragging_) return;
  // Cleared before the listeners run, so they see the drag as finished and a spring they start can
  // move on the next Update.
  dragging_ = false;
  onDragFinished_.Invoke();
}

void ScrollView::Update() {
  if (!springing_ || dragging_) return;
  const Vec2 p = ContentPosition();
  // The remaining distance shrinks by exp(-strength * time), so the pace does not depend on the
  // frame rate. Strength 10 over 0.1 s covers about 63% of it.
  const float t = 1.0f - std::exp(-springStrength_ * Time::unscaledDeltaTime());
  Vec2 next = p + (springTarget_ - p) * t;
  // The easing alone only approaches the target, so the last stretch is snapped to end the spring.
  if (glm::length(springTarget_ - next) < kSpringSnap) {
    next = springTarget_;
    springing_ = false;
  }
  SetContentPosition(next);
}

}  // namespace bf
