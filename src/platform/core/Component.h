#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below;
// game code never drives the loop itself.
//
// Order within one frame (World::Tick):
//   1. Start of every component enabled since the last frame (before its first step or frame).
//   2. Physics steps (0, 1 or more): FixedUpdate of every component, then the physics
//      world steps and delivers contact, trigger and joint-break hooks, then routines
//      waiting for a physics step resume.
//   3. Update of every component.
//   4. Routines waiting for a frame, a time or a condition resume; delayed calls fire.
//   5. LateUpdate of every component.
//   6. Drawing; then destruction requested during the frame takes effect
//      (OnDisable, OnDestroy, routines end, refs read as empty). An object whose
//      destruction was requested gets no further steps or frames, though refs to
//      it still read as alive until then.
// Creation: Awake then OnEnable run when the object first becomes active in a world
// (at once for an active copy). Components run in the order they were created.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace bf {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct ComponentType;

// Which per-frame and contact hooks a component type overrides; the world
// and the physics skip the rest.
enum HookBits : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookLateUpdate = 4,
  kHookCollision = 8,        // OnCollisionEnter or OnCollisionExit
  kHookCollisionStay = 16,
  kHookTrigger = 32,         // OnTriggerEnter or OnTriggerExit
  kHookTriggerStay = 64,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Just before SetParent moves this component's object to another parent.
  virtual void OnBeforeTransformParentChanged() {}

  // Physics notifications, delivered after the physics step on the main thread.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnJointBreak(float /*breakForce*/) {}

  // A press and release of the pointer over this object's collider (world taps).
  virtual void OnMouseDown() {}
  virtual void OnMouseUpAsButton() {}

  // Waiting routines owned by this component; they end with it.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;
  // Calls `call` after `delaySeconds` of game time, under a name for CancelInvoke.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;

  // Component lookups on this component's object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The registered type of this component (none for unregistered types).
  const ComponentType* Type() const;
  std::uint8_t Hooks() const { return hooks_; }

  // Creates a component of type T with its hook mask; not yet attached.
  template <class T>
  static std::unique_ptr<T> Make();

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  std::uint8_t hooks_ = 0;
};

// Computes at compile time which per-frame hooks T overrides.
template <class T>
constexpr std::uint8_t HookMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  using CollisionHook = void (Component::*)(const Collision&);
  using TriggerHook = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>) {
    mask |= kHookCollision;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>) mask |= kHookCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) {
    mask |= kHookTrigger;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) mask |= kHookTriggerStay;
  return mask;
}

}  // namespace bf

// Objects, transforms and the lookup templates come with every component.
#include "platform/core/GameObject.h"
