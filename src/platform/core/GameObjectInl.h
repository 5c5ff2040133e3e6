/*
 * Answers component lookups by type for one object, its subtree or its chain of parents. All of
 * them end in Matching, which casts through the component list once per type and records the
 * result, even an empty one. The subtree lookups share VisitInChildren, whose visitor decides when
 * to stop.
 */
#pragma once
// Template members of GameObject and Component; they need the full Transform.
// Included at the end of Transform.h, never directly.
#include <memory>
#include <vector>

namespace bf {

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(Component::Make<T>()));
}

// The returned reference points into lookups_, so it holds only until a lookup of a new type grows
// that vector or a component is added. Pointers are stored as the T* the cast gave, which may
// differ from the Component address, so they must be cast back to the same T.
template <class T>
const std::vector<void*>& GameObject::Matching() const {
  const std::type_info* type = &typeid(T);
  for (const Lookup& lookup : lookups_) {
    if (lookup.type == type) return lookup.found;
  }
  std::vector<void*> found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return lookups_.emplace_back(Lookup{type, std::move(found)}).found;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::vector<void*>& found = Matching<T>();
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  const std::vector<void*>& found = Matching<T>();
  std::vector<T*> out;
  out.reserve(found.size());
  for (void* t : found) out.push_back(static_cast<T*>(t));
  return out;
}

// Depth first, the object itself before its children; a true from the visitor ends the whole walk.
// An inactive object can be cut off with its subtree, since nothing below it is active in the
// hierarchy either.
template <class T, class Visit>
bool GameObject::VisitInChildren(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (void* t : Matching<T>()) {
    if (visit(static_cast<T*>(t))) return true;
  }
  for (const auto& child : transform_->children_) {
    if (child->template VisitInChildren<T>(includeInactive, visit)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitInChildren<T>(includeInactive, [&](T* t) {
    found = t;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitInChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return false;
  });
  return out;
}

// The search starts at this object, not its parent, and takes no account of active flags.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t != nullptr; t = t->parent()) {
    if (auto* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::unique_ptr<T> Component::Make() {
  auto component = std::make_unique<T>();
  // The mask is taken here, while the concrete type is still known; afterwards the component is
  // handled as a plain Component.
  component->hooks_ = HookMaskOf<T>();
  return component;
}
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace bf
