#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<RectTransform>("RectTransform")
                             .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
                             .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
                             .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
                             .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
                             // Last, so that a copy reads it with its anchors and pivot in place.
                             .Property("anchoredPosition", &RectTransform::anchoredPosition,
                                       &RectTransform::SetAnchoredPosition)
                             .Register();

std::int32_t ParentId(const Transform& t) { return t.parent() ? t.parent()->InstanceId() : 0; }
}  // namespace

Rect RectOf(const GameObject& object) {
  const auto* rt = object.GetComponent<RectTransform>();
  return rt ? rt->rect() : Rect{};
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  return parent ? RectOf(parent->gameObject()) : Rect{};
}

Vec2 RectTransform::size() const { return RectIn(ParentRect()).size; }

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 s = sizeDelta_ + parent.size * (anchorMax_ - anchorMin_);
  return {-pivot_ * s, s};
}

Vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  const Vec2 lo = parent.min + parent.size * anchorMin_;
  const Vec2 hi = parent.min + parent.size * anchorMax_;
  return lo + (hi - lo) * pivot_;
}

bool RectTransform::KeepsBoundAnchors() const {
  return bound_ && (boundParent_ == ParentId(transform()) || Vec2(transform().localPosition()) == boundLocal_);
}

// Measured from the reference the node last followed: a parent whose
// rectangle changed since (a template nested under a parent of another size,
// before the next layout) does not change the offset the node keeps.
Vec2 RectTransform::anchoredPosition() const {
  return Vec2(transform().localPosition()) - (KeepsBoundAnchors() ? boundReference_ : AnchorReference());
}

void RectTransform::KeepAnchored(Vec2 anchored) {
  const Rect parent = ParentRect();
  const Vec3 p = transform().localPosition();
  const Vec2 xy = anchored + AnchorReferenceIn(parent);
  transform().SetLocalPosition(Vec3(xy, p.z));
  Bind(parent);
}

void RectTransform::SetAnchoredPosition(Vec2 p) { KeepAnchored(p); }

void RectTransform::SetAnchorMin(Vec2 v) {
  const Vec2 anchored = anchoredPosition();
  anchorMin_ = v;
  KeepAnchored(anchored);
}

void RectTransform::SetAnchorMax(Vec2 v) {
  const Vec2 anchored = anchoredPosition();
  anchorMax_ = v;
  KeepAnchored(anchored);
}

void RectTransform::SetAnchors(Vec2 v) {
  const Vec2 anchored = anchoredPosition();
  anchorMin_ = v;
  anchorMax_ = v;
  KeepAnchored(anchored);
}

void RectTransform::SetPivot(Vec2 v) {
  const Vec2 anchored = anchoredPosition();
  pivot_ = v;
  KeepAnchored(anchored);
}

void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  ChildrenFollow();
}

void RectTransform::ChildrenFollow(const Rect& parent) {
  // Children hang on this node's rectangle; only a change moves them.
  const Rect r = RectIn(parent);
  if (r.min == boundRect_.min && r.size == boundRect_.size) return;
  boundRect_ = r;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (auto* child = t.GetChild(i)->gameObject().GetComponent<RectTransform>()) child->FollowParent(r);
  }
}

void RectTransform::Bind(const Rect& parent) {
  boundReference_ = AnchorReferenceIn(parent);
  boundLocal_ = Vec2(transform().localPosition());
  boundParent_ = ParentId(transform());
  bound_ = true;
  ChildrenFollow(parent);
}

void RectTransform::OnBeforeTransformParentChanged() {
  // What a layout pass run now would record: a node moved since the last
  // pass and then re-parented keeping its local position still counts as
  // having kept it.
  if (bound_ && boundParent_ == ParentId(transform())) boundLocal_ = Vec2(transform().localPosition());
}

void RectTransform::FollowParent(const Rect& parent) {
  const Vec2 reference = AnchorReferenceIn(parent);
  const Vec2 local(transform().localPosition());
  // Under a new parent: a node whose local position was kept (a copy made
  // there, SetParent without keeping the world pose) keeps its anchored
  // position; one whose world pose was kept stays where it is.
  if (KeepsBoundAnchors() && reference != boundReference_) {
    Vec3 p = transform().localPosition();
    const Vec2 xy = local + reference - boundReference_;
    transform().SetLocalPosition(Vec3(xy, p.z));
  }
  Bind(parent);
}

}  // namespace bf
