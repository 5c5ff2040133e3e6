/*
 * Keeps local poses as the source data and works out world matrices on demand. Setters change a
 * local value and mark the subtree dirty; the next read of a world value rebuilds this node after
 * its ancestors. Re-parenting hands the object's owning pointer from one child list to another
 * through Detach and Attach, or through the world's root list when there is no parent.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/core/World.h"

namespace bf {

void Transform::MarkDirty() {
  // A dirty transform's descendants are dirty too: a matrix is only cleaned
  // after its parent's, so there is nothing further to mark.
  if (dirty_) return;
  dirty_ = true;
  for (auto& child : children_) child->transform().MarkDirty();
}

void Transform::UpdateMatrix() const {
  // Matrices act from right to left: scale first, then rotation, then translation.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  // Asking the parent for its matrix cleans the parent first, which upholds the rule MarkDirty
  // relies on: no clean node sits below a dirty one.
  localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  dirty_ = false;
  inverseKnown_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) UpdateMatrix();
  return localToWorld_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  // The matrix has to be fetched before the flag is tested, because a rebuild clears
  // inverseKnown_.
  const glm::mat4& localToWorld = localToWorldMatrix();
  if (!inverseKnown_) {
    worldToLocal_ = glm::inverse(localToWorld);
    inverseKnown_ = true;
  }
  return worldToLocal_;
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
  // Repeated turns would otherwise let rounding pull the quaternion away from unit length.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

// The fourth column of the matrix holds the translation.
Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& p) {
  if (parent_) {
    SetLocalPosition(Vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
  } else {
    SetLocalPosition(p);
  }
}

Quat Transform::rotation() const {
  if (dirty_) UpdateMatrix();
  return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
  // World rotation is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  if (parent_) {
    localPosition_ = Vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f));
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
  } else {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
  }
  MarkDirty();
}

// Multiplies the scales axis by axis and ignores rotation, so the skew of a rotated child under an
// unevenly scaled parent shows in the matrix but not here.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Rotate(const Vec3& degrees, bool world) {
  Quat delta = QuatFromEuler(degrees);
  if (world) {
    // A delta on the left turns about the world axes; on the right, as below, about the object's
    // own.
    SetRotation(delta * rotation());
  } else {
    SetLocalRotation(localRotation_ * delta);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) {
    World* w = gameObject().world();
    return w ? w->RootIndex(gameObject()) : 0;
  }
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &gameObject()) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) {
    if (World* w = gameObject().world()) ReorderRoot(*w, gameObject(), index);
    return;
  }
  // Detach clears parent_, so it is saved first. The index then counts among the remaining
  // siblings: in A, B, C, moving A to 1 gives B, A, C.
  Transform* p = parent_;
  auto self = p->Detach(*this);
  p->Attach(std::move(self), index);
}

// An index past the end appends, so a huge one means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts and "." stay on the current node, and an empty path returns this transform.
    if (part.empty() || part == ".") continue;
    const Transform* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name() == part) {
        next = &child->transform();
        // The first child with the name is the one followed; if it lacks the next part, a later
        // namesake is not tried.
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this node, so a transform counts as its own child. SetParent relies on that
  // to refuse itself as a parent.
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  Attach(std::move(child));
  raw->UpdateActiveFlags(gameObject().activeInHierarchy());
  raw->transform().MarkDirty();
}

std::unique_ptr<GameObject> Transform::Detach(Transform& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<GameObject>& o) { return o.get() == &child.gameObject(); });
  if (it == children_.end()) return nullptr;
  // Ownership moves out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  child.parent_ = nullptr;
  child.MarkDirty();
  if (World* w = gameObject().world()) w->StructureChanged();
  return owned;
}

// Leaves the active flags alone; callers that change the parent update them afterwards.
void Transform::Attach(std::unique_ptr<GameObject> child, int index) {
  if (World* w = gameObject().world()) w->StructureChanged();
  child->transform().parent_ = this;
  child->transform().MarkDirty();
  if (index < 0 || index >= childCount()) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) return;  // would make a cycle
  GameObject& self = gameObject();
  // The world pose must be read while the old parent is still linked, since Detach cuts the chain
  // it comes from.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  for (const auto& c : self.components_) c->OnBeforeTransformParentChanged();

  std::unique_ptr<GameObject> owned;
  World* w = self.world();
  if (parent_) {
    owned = parent_->Detach(*this);
  } else if (w) {
    owned = w->TakeRoot(self);
  }
  if (!owned) return;  // a template root cannot be re-parented
  if (newParent) {
    newParent->Attach(std::move(owned));
  } else if (w) {
    w->AddRoot(std::move(owned));
  }
  if (worldPositionStays) {
    // parent_ is the new parent by now. With an unrotated, unscaled parent at x 10, a world x of
    // 12 becomes local x 2.
    localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * glm::vec4(worldPos, 1.0f)) : worldPos;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 2 under parent scale 4 gives local 0.5. An axis where the parent's scale is zero
    // cannot be divided and takes the world scale as it is.
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  MarkDirty();
  // Comes last, when parent and pose are settled. A root counts as having an active parent.
  self.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

}  // namespace bf
