/*
 * Connects a component to the world its object lives in. Enabling runs its hooks through the
 * world, and routines and delayed calls are handed to the world's routine runner with this
 * component as their owner, which is how they are later found and stopped.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace bf {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

World& Component::world() const {
  World* w = gameObject_ ? gameObject_->world() : nullptr;
  // Without an object, or with one that is in no world yet, the current world stands in.
  return w ? *w : World::Current();
}

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World* w = gameObject_ ? gameObject_->world() : nullptr;
  // Before Awake, or under an inactive object, only the flag changes and no hook is called.
  if (w == nullptr || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    w->CallEnable(*this);
  } else {
    w->CallDisable(*this);
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines().Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) world().routines().Stop(handle);
  // Emptied even if the routine had already ended, so stopping twice does nothing.
  handle = {};
}

bool Component::IsRoutineRunning(RoutineHandle handle) const { return handle && world().routines().IsRunning(handle); }

void Component::StopAllRoutines() { world().routines().StopAll(this); }

namespace {
// Both parameters are taken by value so that they live in the coroutine until the wait is over; a
// reference could dangle by then.
Routine InvokeAfter(float delaySeconds, std::function<void()> call) {
  co_await WaitSeconds(delaySeconds);
  call();
}
}  // namespace

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
  world().routines().Start(this, InvokeAfter(delaySeconds, std::move(call)), name);
}

void Component::CancelInvoke(const std::string& name) { world().routines().StopInvokes(this, name); }

bool Component::IsInvoking(const std::string& name) const { return world().routines().HasInvoke(this, name); }

// typeid of *this gives the most derived type, so an unregistered subclass yields null even if its
// base is registered.
const ComponentType* Component::Type() const { return ComponentRegistry::Instance().Find(std::type_index(typeid(*this))); }

}  // namespace bf
