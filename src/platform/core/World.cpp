/*
 * Owns the root objects and takes their components through waking, enabling, starting, the frame
 * hooks and teardown. Tick runs one frame in a fixed order: pending Starts, physics steps, Update,
 * routines, LateUpdate, drawing, then queued destruction. The hook lists hold raw component
 * pointers, so Forget must drop a component from them before its memory goes. gCurrent is the
 * world that static lookups such as the Time functions reach; Tick, Redraw and the destructor
 * point it at their own world and set it back at the end.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/core/Cloner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {
World* gCurrent = nullptr;

// No exception crosses a component: a failing hook is logged and the loop goes on.
template <class Fn>
void Guarded(Component& c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("{} of a component on '{}' failed: {}", hook, c.gameObject().name(), e.what());
  }
}
}  // namespace

World::World(WorldOptions options)
    : seed_(options.seed),
      rng_(options.seed),
      routines_(time_),
      resources_(std::make_unique<Resources>(options.assetRoot.empty() ? Resources::DefaultRoot()
                                                                      : std::filesystem::path(options.assetRoot))),
      previous_(gCurrent) {
  // The newest world becomes the current one; previous_ lets the destructor hand back to the one
  // before it.
  gCurrent = this;
}

World::~World() {
  World* saved = gCurrent;
  gCurrent = this;  // teardown hooks may reach the world through Current()
  std::vector<Component*> dead;
  // Teardown hooks run for all roots while their objects still exist; the memory is released after
  // that.
  for (auto& root : roots_) TearDown(*root, dead);
  Forget(dead);
  roots_.clear();
  systems_.clear();
  systemByType_.clear();
  services_.clear();
  // If another world was current it stays current; if this one was, its predecessor takes over.
  gCurrent = saved == this ? previous_ : saved;
}

// Dereferences without a check, so code that may run with no world has to ask HasCurrent() first.
World& World::Current() { return *gCurrent; }
bool World::HasCurrent() { return gCurrent != nullptr; }

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  raw->SetWorldRecursive(this);
  if (parent) {
    parent->Attach(std::move(object));
    raw->UpdateActiveFlags(parent->gameObject().activeInHierarchy());
  } else {
    AddRoot(std::move(object));
  }
  return raw;
}

void World::AddRoot(std::unique_ptr<GameObject> object, int index) {
  StructureChanged();
  object->transform().parent_ = nullptr;
  object->transform().MarkDirty();
  // A negative index or one past the end appends.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + index, std::move(object));
  }
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  // Null tells the caller that the world does not own this object as a root, and ownership stays
  // where it was.
  if (it == roots_.end()) return nullptr;
  StructureChanged();
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

int World::RootIndex(const GameObject& object) const {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i].get() == &object) return static_cast<int>(i);
  }
  return 0;
}

void ReorderRoot(World& world, GameObject& object, int index) {
  auto owned = world.TakeRoot(object);
  if (owned) world.AddRoot(std::move(owned), index);
}

GameObject* World::FindRoot(const std::string& name) const {
  for (const auto& root : roots_) {
    if (root->name() == name) return root.get();
  }
  return nullptr;
}

namespace {
GameObject* FindByName(GameObject& object, const std::string& name) {
  // An inactive object hides its whole subtree from the search, whereas FindRoot ignores the
  // active state. Matches are tried parent first, then children in sibling order.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (GameObject* found = FindByName(t.GetChild(i)->gameObject(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* World::Find(const std::string& name) const {
  for (const auto& root : roots_) {
    if (GameObject* found = FindByName(*root, name)) return found;
  }
  return nullptr;
}

// --- Lifecycle -------------------------------------------------------------

void World::WakeTree(GameObject& root) {
  // The active objects are gathered before any hook runs, so children added by an Awake cannot
  // disturb the walk.
  std::vector<GameObject*> active;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (!object->activeInHierarchy()) continue;
    active.push_back(object);
    Transform& t = object->transform();
    // Pushed in reverse so that the first child is popped first: with children A and B the order
    // is parent, A, A's subtree, B.
    for (int i = t.childCount() - 1; i >= 0; --i) stack.push_back(&t.GetChild(i)->gameObject());
  }
  // Awake for the whole tree first, so that OnEnable may rely on its siblings.
  std::vector<Component*> woken;
  for (GameObject* object : active) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      // Awake runs once per component; when a tree is switched on again, its woken components go
      // straight to the enable pass below.
      if (c->awoken_) continue;
      c->awoken_ = true;
      live_.push_back(c);
      // hooks_ is a set of bits. A component joins just the lists it has a bit for, so the frame
      // passes need not visit the others.
      for (const std::uint8_t hook : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate}) {
        if ((c->hooks_ & hook) != 0) Hooked(hook).push_back(c);
      }
      woken.push_back(c);
    }
  }
  for (Component* c : woken) Guarded(*c, "Awake", [&] { c->Awake(); });
  for (GameObject* object : active) {
    if (!object->activeInHierarchy()) continue;  // an Awake may have switched it off
    // Indexed rather than iterated, because an OnEnable that adds a component may move the
    // vector's storage.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      if (c->awoken_ && c->enabled_ && !c->enabledCalled_) CallEnable(*c);
    }
  }
}

void World::CallEnable(Component& c) {
  if (c.enabledCalled_) return;
  // Set before the hook runs, so an OnEnable that leads back here does not fire twice.
  c.enabledCalled_ = true;
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  // started_ survives disabling, so a component that is switched off and on again gets OnEnable
  // but no second Start.
  if (!c.started_) toStart_.push_back(&c);
}

void World::CallDisable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::DisableTree(GameObject& root) {
  // The active flags must still be set when this is called; once they are cleared it would do
  // nothing. Subtrees that are already inactive are skipped.
  if (!root.activeInHierarchy()) return;
  for (auto& c : root.components_) {
    if (c->enabledCalled_) CallDisable(*c);
    routines_.StopAll(c.get());
  }
  Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) DisableTree(t.GetChild(i)->gameObject());
}

// --- Copies ----------------------------------------------------------------

GameObject* World::Instantiate(const TemplateRef& original, Transform* parent) {
  // No pose is given here, so the copy keeps the template's local pose under its new parent.
  return InstantiatePlaced(original, parent, [](Transform& placed) { placed.MarkDirty(); });
}

GameObject* World::Instantiate(const TemplateRef& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  return InstantiatePlaced(original, parent,
                           [&](Transform& placed) { placed.SetPositionAndRotation(position, rotation); });
}

GameObject* World::InstantiatePlaced(const TemplateRef& original, Transform* parent,
                                     const std::function<void(Transform&)>& place) {
  GameObject* source = original.Root();
  // A missing template is logged and gives null, so callers must be ready for a null result.
  if (source == nullptr) {
    log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  std::unique_ptr<GameObject> copy = CloneTree(*source);
  GameObject* raw = copy.get();
  raw->SetWorldRecursive(this);
  if (parent) {
    parent->Attach(std::move(copy));
  } else {
    AddRoot(std::move(copy));
  }
  // Placing needs the parent linked, since a given pose is in world space, and it comes before
  // WakeTree so that Awake and OnEnable already see the final position.
  place(raw->transform());
  // WakeTree skips objects that are not active in the hierarchy, so the flags have to be right
  // before it runs.
  raw->UpdateActiveFlags(parent ? parent->gameObject().activeInHierarchy() : true);
  if (raw->activeInHierarchy()) WakeTree(*raw);
  return raw;
}

GameObject* World::Instantiate(GameObject* original, Transform* parent) {
  return Instantiate(TemplateRef(original), parent);
}

// --- Destruction -------------------------------------------------------------

void World::Destroy(GameObject* object, float delaySeconds) {
  if (object == nullptr) return;
  if (delaySeconds > 0.0f) {
    // The due time is in scaled time: a delay of 2 asked for at time 10 falls due at 12, and is
    // not reached while the time scale is 0.
    timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
    return;
  }
  if (object->destroyRequested_) return;
  // The object is only queued and lives on until ProcessDestroys. The flag turns a repeated
  // request into a no-op and makes ForEachLive pass over the object's own components.
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
  // A Transform is refused because it owns the child objects; it goes with its own object.
  if (component == nullptr || dynamic_cast<Transform*>(component) != nullptr) return;
  componentDestroyQueue_.emplace_back(component);
}

void World::TearDown(GameObject& object, std::vector<Component*>& dead) {
  for (auto& c : object.components_) {
    if (c->enabledCalled_) CallDisable(*c);
    // OnDestroy pairs with Awake, so a component that never woke gets none.
    if (c->awoken_ && dynamic_cast<Transform*>(c.get()) == nullptr) {
      Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    routines_.StopAll(c.get());
    // Pointers are only gathered here; the caller passes them to Forget before anything is freed.
    dead.push_back(c.get());
  }
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) TearDown(t.GetChild(i)->gameObject(), dead);
}

void World::Forget(const std::vector<Component*>& dead) {
  if (dead.empty()) return;
  // With a set, each list needs a single pass however many components go at once.
  std::unordered_set<Component*> gone(dead.begin(), dead.end());
  auto isGone = [&](Component* c) { return gone.count(c) != 0; };
  live_.erase(std::remove_if(live_.begin(), live_.end(), isGone), live_.end());
  for (auto* hooked : {&updating_, &fixedUpdating_, &lateUpdating_}) {
    hooked->erase(std::remove_if(hooked->begin(), hooked->end(), isGone), hooked->end());
  }
  toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), isGone), toStart_.end());
}

void World::DestroyNow(GameObject& object) {
  std::vector<Component*> dead;
  TearDown(object, dead);
  // Must come before the object is released, or the lists would keep pointers to freed components.
  Forget(dead);
  Transform* parent = object.transform().parent();
  std::unique_ptr<GameObject> owned = parent ? parent->Detach(object.transform()) : TakeRoot(object);
  owned.reset();
}

void World::ProcessDestroys() {
  // Due entries join the ordinary queue and are destroyed in this same call. After an erase i
  // stays put, because the next entry has moved into its slot.
  for (std::size_t i = 0; i < timedDestroys_.size();) {
    if (!timedDestroys_[i].object) {
      timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
    } else if (time_.time >= timedDestroys_[i].at) {
      Destroy(timedDestroys_[i].object.Get());
      timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy handlers may ask for more destruction; it happens in this pass too.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queue is moved out first because the hooks below may add to it; the outer loop picks up
    // what they add.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      if (Component* c = ref.Get()) TearDown(*c);
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
      // An object can already be gone when its parent was destroyed earlier in the batch, hence
      // the test.
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void World::TearDown(Component& c) {
  if (c.enabledCalled_) CallDisable(c);
  if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_.StopAll(&c);
  Forget({&c});
  // The object is fetched now because the erase below frees the component, after which c must not
  // be used. The hooks and Forget therefore come before it.
  GameObject& object = c.gameObject();
  auto& list = object.components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
  object.ForgetLookups();
  StructureChanged();
}

// --- The loop ----------------------------------------------------------------

std::vector<Component*>& World::Hooked(std::uint8_t hook) {
  // Whatever is not one of the first two hooks gets the late list, so pass a single hook bit, not
  // a combination.
  return hook == kHookUpdate ? updating_ : hook == kHookFixedUpdate ? fixedUpdating_ : lateUpdating_;
}

template <class Fn>
void World::ForEachLive(std::uint8_t hook, Fn&& fn) {
  // Components created during the pass wait for the next one.
  const std::vector<Component*>& hooked = Hooked(hook);
  const std::size_t count = hooked.size();
  // The second bound covers a list that shrinks while the pass runs.
  for (std::size_t i = 0; i < count && i < hooked.size(); ++i) {
    Component* c = hooked[i];
    // Start has to come before the first frame hook, so components still waiting for it are
    // skipped.
    if (!c->started_ || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().destroyRequested_) continue;
    fn(*c);
  }
}

void World::RunStarts() {
  // A Start may enable or create further components; the loop repeats until those have started
  // too.
  while (!toStart_.empty()) {
    auto batch = std::move(toStart_);
    toStart_.clear();
    for (Component* c : batch) {
      // A component that is inactive now is dropped, and its next CallEnable queues it again. One
      // queued twice, by being switched off and on before its Start, is caught by started_.
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Guarded(*c, "Start", [&] { c->Start(); });
    }
  }
}

void World::RunFixedSteps() {
  // With a step of 1/60 s, a frame of 1/30 s gives two steps. At time scale 0.25, frames of 1/60 s
  // give one step in every four.
  time_.stepAccumulator += static_cast<double>(time_.deltaTime);
  const double step = time_.fixedDeltaTime;
  int steps = 0;
  // The tolerance absorbs float rounding of frame lengths, so a frame as long
  // as the step never drifts to 0 or 2 steps.
  const double tolerance = step * 1e-4;
  while (time_.stepAccumulator >= step - tolerance && step > 0.0) {
    // Time beyond the limit is thrown away, so one long frame cannot load the following ones: with
    // 8 steps of 1/60 s, a frame of 0.5 s simulates only about 0.133 s.
    if (steps == time_.maxStepsPerFrame) {
      time_.stepAccumulator = 0.0;
      break;
    }
    // While this is set, Time::deltaTime() and Time::time() give the fixed clock to FixedUpdate,
    // the systems and the physics routines.
    time_.inFixedStep = true;
    time_.fixedTime += step;
    ForEachLive(kHookFixedUpdate, [](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    ++time_.physicsStepsBegun;
    ForEachSystem([&](WorldSystem& s) { s.PhysicsStep(); });
    routines_.RunPhysicsPass();
    time_.inFixedStep = false;
    // A step let through by the tolerance leaves a tiny negative remainder, which carries over to
    // the next frame.
    time_.stepAccumulator -= step;
    ++steps;
    ++time_.physicsStepCount;
    // Components created during this step start now, so that they can take part in the next one.
    RunStarts();
  }
}

void World::Tick(float frameSeconds) {
  World* saved = gCurrent;
  gCurrent = this;
  ++time_.frameCount;
  time_.unscaledDeltaTime = frameSeconds;
  time_.deltaTime = frameSeconds * time_.timeScale;
  time_.unscaledTime += frameSeconds;
  time_.time += time_.deltaTime;

  time_.framePhase = FramePhase::BeforeSteps;
  ForEachSystem([&](WorldSystem& s) { s.BeginFrame(); });
  RunStarts();
  RunFixedSteps();
  time_.framePhase = FramePhase::AfterSteps;
  RunStarts();
  ForEachLive(kHookUpdate, [](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
  ForEachSystem([&](WorldSystem& s) { s.AfterUpdate(); });
  routines_.RunFramePass();
  time_.framePhase = FramePhase::AfterRoutines;
  // A component enabled since the last RunStarts has no Start yet, so it misses this pass and
  // waits for the next Tick.
  ForEachLive(kHookLateUpdate, [](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  ForEachSystem([&](WorldSystem& s) { s.LateFrame(); });
  ForEachSystem([&](WorldSystem& s) { s.Render(); });
  // Destruction waits until the passes are over, so none of them loses a component in the middle
  // of its loop.
  ProcessDestroys();
  time_.framePhase = FramePhase::BetweenFrames;
  gCurrent = saved;
}

void World::Redraw() {
  World* saved = gCurrent;
  gCurrent = this;
  // Repeats the last two system passes of a frame without advancing the clocks or running the
  // Update and LateUpdate passes.
  ForEachSystem([&](WorldSystem& s) { s.LateFrame(); });
  ForEachSystem([&](WorldSystem& s) { s.Render(); });
  gCurrent = saved;
}

void World::SetPaused(bool paused) {
  // live_ holds each woken component, so disabled ones are told too. Those woken during the loop
  // lie beyond count and are not.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count && i < live_.size(); ++i) {
    Component* c = live_[i];
    Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
  ForEachSystem([&](WorldSystem& s) { s.OnPause(paused); });
}

}  // namespace bf
