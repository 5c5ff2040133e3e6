/*
 * Keeps an object's active flags in step with its tree and tells its world when that changes.
 * SetActive works out the parent's state and hands over to RefreshActive, which orders the flag
 * update against the world's wake or disable pass. An object without a world gets its flags
 * updated and nothing more.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace bf {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = Component::Make<Transform>();
  t->gameObject_ = this;
  // The transform is marked as awake from the start, so it does not count as a component still
  // waiting to wake.
  t->awoken_ = true;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, while this object's transform still exists.
  transform_->children_.clear();
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  // A root has no parent to switch it off, so it counts as having an active one.
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveFlags(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : transform_->children_) child->UpdateActiveFlags(activeInHierarchy_);
}

void GameObject::RefreshActive(bool parentActive) {
  bool was = activeInHierarchy_;
  bool now = parentActive && activeSelf_;
  if (world_ == nullptr) {
    UpdateActiveFlags(parentActive);
    return;
  }
  if (was && !now) {
    world_->DisableTree(*this);  // before the flags change, so handlers still see themselves active
    UpdateActiveFlags(parentActive);
  } else if (!was && now) {
    UpdateActiveFlags(parentActive);
    // The flags are already set down the whole tree here, so handlers that run on waking see
    // themselves active.
    world_->WakeTree(*this);
  } else {
    UpdateActiveFlags(parentActive);
  }
}

void GameObject::SetWorldRecursive(World* world) {
  world_ = world;
  for (auto& child : transform_->children_) child->SetWorldRecursive(world);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // Earlier answers, including empty ones, may now be wrong; they go before the wake below, whose
  // handlers may look up the new component.
  ForgetLookups();
  if (world_ != nullptr) world_->StructureChanged();
  if (world_ != nullptr && activeInHierarchy_) world_->WakeTree(*this);
  return raw;
}

}  // namespace bf
