#pragma once
// Reuses copies of templates: a spawned copy is taken from the inactive
// copies of the same template under the pool's root, or made anew; a copy
// given back is moved under the root and deactivated. Nothing else of the
// copy is reset.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace bf {

class GameObject;
class World;

class ObjectPool {
 public:
  explicit ObjectPool(World& world);
  GameObject* Spawn(const TemplateRef& original, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0));
  void Recycle(GameObject* copy);
  // Gives back every copy of the template that is out of the pool.
  void RecycleAll(const TemplateRef& original);
  GameObject& root() { return *root_; }
  int CountOut(const TemplateRef& original) const;

 private:
  struct Entry {
    const void* key;
    Ref<GameObject> copy;
    bool out;
  };
  World& world_;
  GameObject* root_;
  std::vector<Entry> entries_;
};

// The current world's pool (made on first use).
ObjectPool& Pool();

}  // namespace bf
