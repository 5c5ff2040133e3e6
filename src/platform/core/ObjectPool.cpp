/*
 * Hands out copies of templates and takes them back, with one entry per copy recording its
 * template key and whether it is out. Spawn reuses a free living copy before making one, and
 * Recycle parks it under the root again.
 */
#include "platform/core/ObjectPool.h"

#include <algorithm>

#include "platform/core/World.h"

namespace bf {

ObjectPool::ObjectPool(World& world) : world_(world), root_(world.CreateGameObject("Pool")) {}

GameObject* ObjectPool::Spawn(const TemplateRef& original, const Vec3& position, const Quat& rotation) {
  const void* key = original.Key();
  if (key == nullptr) return nullptr;
  for (Entry& e : entries_) {
    // The copy may have been destroyed elsewhere; its entry is passed over here and erased in
    // RecycleAll.
    if (e.key != key || e.out || !e.copy) continue;
    GameObject* copy = e.copy.Get();
    e.out = true;
    // The copy is placed before it is activated, so whatever runs on activation sees the new
    // position.
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
  }
  GameObject* copy = world_.Instantiate(original, position, rotation, &root_->transform());
  if (copy) entries_.push_back({key, Ref<GameObject>(copy), true});
  return copy;
}

void ObjectPool::Recycle(GameObject* copy) {
  if (copy == nullptr) return;
  for (Entry& e : entries_) {
    if (e.copy == copy) e.out = false;
  }
  // A copy the pool did not make is parked here too, but without an entry Spawn never hands it
  // out.
  copy->transform().SetParent(&root_->transform());
  copy->SetActive(false);
}

void ObjectPool::RecycleAll(const TemplateRef& original) {
  const void* key = original.Key();
  for (Entry& e : entries_) {
    if (e.key == key && e.out && e.copy) Recycle(e.copy.Get());
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.copy; }),
                 entries_.end());
}

int ObjectPool::CountOut(const TemplateRef& original) const {
  const void* key = original.Key();
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.key == key && e.out && e.copy; }));
}

ObjectPool& Pool() {
  World& world = World::Current();
  // The pool is a service of the world, so each world has its own.
  if (ObjectPool* pool = world.GetService<ObjectPool>()) return *pool;
  return *world.SetService(std::make_unique<ObjectPool>(world));
}

}  // namespace bf
