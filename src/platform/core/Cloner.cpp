/*
 * Copies an object tree in two passes. CopyStructure builds all objects and components and records
 * each original with its copy in the map; only then does CloneTree copy the fields. A field may
 * refer to an object anywhere in the tree, so the map must be complete before the first field is
 * copied.
 */
#include "platform/core/Cloner.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace bf {

namespace {

// A component whose fields await the second pass. The pointers own nothing; both trees outlive the
// list.
struct Pending {
  const Component* source;
  Component* copy;
  const ComponentType* type;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& source, CloneMap& map, std::vector<Pending>& pending) {
  auto copy = std::make_unique<GameObject>(source.name());
  copy->SetLayer(source.layer());
  copy->SetActive(source.activeSelf());
  Transform& from = source.transform();
  Transform& to = copy->transform();
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
  map.Add(&source, copy.get());
  map.Add(&from, &to);
  for (const auto& component : source.components()) {
    // The new object already has its own transform, filled and mapped above.
    if (component.get() == &from) continue;
    const ComponentType* type = component->Type();
    if (type == nullptr) {
      const Component& unregistered = *component;
      log::Error("copy of '{}': a component of type {} is not registered and is left out", source.name(),
                 typeid(unregistered).name());
      continue;
    }
    std::unique_ptr<Component> made = type->create();
    // Not attached yet, so this only stores the flag and no enable or disable hook runs.
    made->SetEnabled(component->enabled());
    Component* raw = copy->AddComponent(std::move(made));
    map.Add(component.get(), raw);
    pending.push_back({component.get(), raw, type});
  }
  for (int i = 0; i < from.childCount(); ++i) {
    to.AddChild(CopyStructure(from.GetChild(i)->gameObject(), map, pending));
  }
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& source) {
  CloneMap map;
  std::vector<Pending> pending;
  auto copy = CopyStructure(source, map, pending);
  for (const Pending& p : pending) {
    for (const FieldInfo* field : p.type->AllFields()) {
      // Caught per field, so one failure is logged and the remaining fields are still copied.
      try {
        field->copy(*p.source, *p.copy, map);
      } catch (const std::exception& e) {
        log::Error("copy of '{}': field {} of {} failed: {}", source.name(), field->name, p.type->name, e.what());
      }
    }
  }
  return copy;
}

}  // namespace bf
