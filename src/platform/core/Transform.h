#pragma once
// Position, rotation and scale in a parent-child hierarchy. A transform owns
// its children's objects; child order is kept and can be changed.
#include <glm/mat4x4.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace bf {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);

  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 lossyScale() const;

  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  // Turns by Euler degrees about the object's own axes (world axes when `world`).
  void Rotate(const Vec3& degrees, bool world = false);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (none: to the scene root). With
  // worldPositionStays the world pose is kept, otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a path of names separated by '/', e.g. "spine1/head".
  Transform* Find(std::string_view path) const;
  Transform* root();
  // Appends a child to a tree that belongs to no world (templates, fresh copies).
  void AddChild(std::unique_ptr<GameObject> child);
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void UpdateMatrix() const;
  // Detaches the child's object from this transform and hands over its ownership.
  std::unique_ptr<GameObject> Detach(Transform& child);
  void Attach(std::unique_ptr<GameObject> child, int index = -1);

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  // World matrix and rotation, worked out together from the parent's and
  // kept until this node or an ancestor moves.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool dirty_ = true;
  // The inverse, worked out on first use after each matrix update: every body
  // written back under this node needs it, and a 4x4 inverse is not cheap.
  mutable glm::mat4 worldToLocal_{1.0f};
  mutable bool inverseKnown_ = false;
};

}  // namespace bf

#include "platform/core/GameObjectInl.h"
