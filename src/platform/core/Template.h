#pragma once
// A template: a tree of objects read from JSON under assets/ that never runs
// by itself; copies of it are made into the world.
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace bf {

class GameObject;

struct Template {
  std::string path;                  // resource path, e.g. "Props/Saw"
  std::unique_ptr<GameObject> root;  // owned here; its objects belong to no world
  Template();
  ~Template();
};

// A reference to what a copy is made of: a template loaded from the assets,
// or an object (of a template or of the world).
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::shared_ptr<Template> asset) : asset_(std::move(asset)) {}
  explicit TemplateRef(GameObject* object);

  // The tree a copy is made of; none when the template is missing or the object is gone.
  GameObject* Root() const;
  explicit operator bool() const { return Root() != nullptr; }
  const std::shared_ptr<Template>& asset() const { return asset_; }
  const Ref<GameObject>& object() const { return object_; }
  // Identity used by the object pool to tell copies of different templates apart.
  const void* Key() const { return Root(); }
  bool operator==(const TemplateRef& other) const { return Root() == other.Root(); }

 private:
  std::shared_ptr<Template> asset_;
  Ref<GameObject> object_;
};

}  // namespace bf
