#pragma once
// One running game world: its objects, clocks, routines, random generator,
// resources and the engine systems (physics, drawing, audio...). The loop is
// driven from outside, one frame at a time (Tick), by the window or by the
// headless driver.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace bf {

class Resources;

// An engine facility that takes part in the loop. Hooks run in the order the
// systems were added.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame() {}
  // Runs after the components' FixedUpdate: the physics world steps here.
  virtual void PhysicsStep() {}
  virtual void AfterUpdate() {}
  virtual void LateFrame() {}
  virtual void Render() {}
  virtual void OnPause(bool /*paused*/) {}
};

struct WorldOptions {
  std::uint32_t seed = 5489u;
  std::string assetRoot;  // empty: the default asset folder
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The most recently created world that is still alive.
  static World& Current();
  static bool HasCurrent();

  // Objects.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Requests destruction at the end of the frame (after `delaySeconds` of game time).
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  // Copies a template or an object into the world, with references inside the
  // copy remapped. An active copy wakes at once.
  GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(const std::string& name) const;
  // First active object of that name anywhere in the world.
  GameObject* Find(const std::string& name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // The loop.
  void Tick(float frameSeconds);
  // Lays out and draws the world as it stands, without advancing it (a paused
  // replay still answers its camera).
  void Redraw();
  void SetPaused(bool paused);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  RandomGenerator& Rng() { return rng_; }
  const RandomGenerator& Rng() const { return rng_; }
  // The seed the world was made with, for engine services that keep a random
  // stream of their own so that their draws never shift the game's.
  std::uint32_t seed() const { return seed_; }
  RoutineScheduler& routines() { return routines_; }
  Resources& resources() { return *resources_; }
  // Changes whenever an object joins, leaves or moves in the tree, or a
  // component is added or removed: what lets a pass over the tree (the UI
  // layout) tell that it has nothing new to do.
  std::uint64_t structureVersion() const { return structureVersion_; }

  // Engine systems and services, one per type. A service is what game code
  // finds through the world it lives in instead of a process-wide instance:
  // owned by the world (SetService) or a scene component that offers itself
  // while it lives (ProvideService in Awake, WithdrawService in OnDestroy).
  template <class T>
  T* AddSystem(std::unique_ptr<T> system);
  template <class T>
  T* GetSystem() const;
  template <class T>
  T* SetService(std::unique_ptr<T> service);
  template <class T>
  void ProvideService(T* service);
  // Removes the service of type T only when it is still `service`.
  template <class T>
  void WithdrawService(const T* service);
  template <class T>
  T* GetService() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  // A copy of the template under `parent`, placed before its components wake.
  GameObject* InstantiatePlaced(const TemplateRef& original, Transform* parent,
                                const std::function<void(Transform&)>& place);
  // Awake, then OnEnable, for every component of the active part of the tree.
  void WakeTree(GameObject& root);
  void CallEnable(Component& component);
  void CallDisable(Component& component);
  // OnDisable for every enabled component of a tree that just went inactive.
  void DisableTree(GameObject& root);
  // Each system in turn; one added meanwhile (made on first use by a hook) joins the walk.
  template <class Fn>
  void ForEachSystem(Fn&& fn) {
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  }
  void RunStarts();
  void RunFixedSteps();
  template <class Fn>
  void ForEachLive(std::uint8_t hook, Fn&& fn);
  std::vector<Component*>& Hooked(std::uint8_t hook);
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void TearDown(GameObject& object, std::vector<Component*>& dead);
  void TearDown(Component& component);
  void Forget(const std::vector<Component*>& dead);
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
  int RootIndex(const GameObject& object) const;
  friend void ReorderRoot(World& world, GameObject& object, int index);
  void StructureChanged() { ++structureVersion_; }

  TimeState time_;
  std::uint32_t seed_;
  RandomGenerator rng_;
  RoutineScheduler routines_;
  std::unique_ptr<Resources> resources_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;         // awake components, creation order
  // Those of live_ that override Update, FixedUpdate or LateUpdate, in the same
  // order: a frame's passes walk only these, not every component of the scene.
  std::vector<Component*> updating_;
  std::vector<Component*> fixedUpdating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Component*> toStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::uint64_t structureVersion_ = 0;
  bool liveDirty_ = false;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, WorldSystem*> systemByType_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  World* previous_ = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& root : roots_) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) {
    auto found = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <class T>
T* World::AddSystem(std::unique_ptr<T> system) {
  T* raw = system.get();
  systemByType_[typeid(T)] = raw;
  systems_.push_back(std::move(system));
  return raw;
}

template <class T>
T* World::GetSystem() const {
  auto it = systemByType_.find(typeid(T));
  return it == systemByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T* World::SetService(std::unique_ptr<T> service) {
  T* raw = service.get();
  services_[typeid(T)] = std::shared_ptr<void>(std::move(service));
  return raw;
}

template <class T>
void World::ProvideService(T* service) {
  services_[typeid(T)] = std::shared_ptr<void>(service, [](void*) {});
}

template <class T>
void World::WithdrawService(const T* service) {
  auto it = services_.find(typeid(T));
  if (it != services_.end() && it->second.get() == service) services_.erase(it);
}

template <class T>
T* World::GetService() const {
  auto it = services_.find(typeid(T));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace bf
