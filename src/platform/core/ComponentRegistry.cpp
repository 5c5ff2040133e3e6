/*
 * Keeps the one table of component types, found by name or by C++ type. A type names its base as
 * text, and fields and methods are gathered by walking up those names at the time of the query, so
 * a base may be registered after the types built on it.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Log.h"

namespace bf {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations that run during static initialization work in whatever
  // order the source files are initialized.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(ComponentType type) {
  if (byName_.count(type.name) != 0) {
    log::Error("component type {} is registered twice; the first stays", type.name);
    return;
  }
  auto owned = std::make_unique<ComponentType>(std::move(type));
  // A plain pointer into the object byName_ owns; it stays valid because moving the unique_ptr
  // does not move the object.
  byType_[owned->type] = owned.get();
  byName_[owned->name] = std::move(owned);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const FieldInfo*> ComponentType::AllFields() const {
  std::vector<const FieldInfo*> fields;
  if (!baseName.empty()) {
    if (const ComponentType* base = ComponentRegistry::Instance().Find(baseName)) {
      // Base fields come first, so they are also copied first by CloneTree.
      fields = base->AllFields();
    } else {
      log::Error("component type {} names an unknown base {}", name, baseName);
    }
  }
  for (const auto& f : ownFields) fields.push_back(&f);
  return fields;
}

const MethodInfo* ComponentType::FindMethod(const std::string& methodName) const {
  // Own methods are searched first, so one hides a base method of the same name.
  for (const auto& m : ownMethods) {
    if (m.name == methodName) return &m;
  }
  if (baseName.empty()) return nullptr;
  const ComponentType* base = ComponentRegistry::Instance().Find(baseName);
  return base ? base->FindMethod(methodName) : nullptr;
}

}  // namespace bf
