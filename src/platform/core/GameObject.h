#pragma once
// A scene object: a name, an active flag, a layer (0..31), a transform and
// its components. Objects live in a World, or in a template (a copyable tree
// that never runs).
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace bf {

class World;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // The world this object lives in; none for objects of a template.
  World* world() const { return world_; }
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Adds a component; in a world and active it wakes at once (Awake, OnEnable).
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);

  // Lookups by type are answered from a per-object record of earlier
  // answers, kept until the object's component list changes, so that a
  // lookup in a per-step path costs no type cast after its first time.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Transform;
  friend class World;
  friend class Component;
  void RefreshActive(bool parentActive);
  void UpdateActiveFlags(bool parentActive);
  void SetWorldRecursive(World* world);
  template <class T, class Visit>
  bool VisitInChildren(bool includeInactive, Visit&& visit) const;
  // Every component of type T on this object, in list order (each as a T*).
  template <class T>
  const std::vector<void*>& Matching() const;
  void ForgetLookups() { lookups_.clear(); }

  struct Lookup {
    const std::type_info* type;
    std::vector<void*> found;
  };

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  World* world_ = nullptr;
  Transform* transform_ = nullptr;
  mutable std::vector<Lookup> lookups_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bf

#include "platform/core/Transform.h"
