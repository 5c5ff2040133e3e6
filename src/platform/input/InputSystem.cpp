/*
 * Advances the input state once a frame, hands pause changes to the world and turns primary-button
 * clicks on world objects into component hooks. Advance has to run first, since the pause change
 * and the tap routing read the batch it applied. A press stores its object in pressed_, and a
 * release completes the click when PickAt finds that same object again.
 */
#include "platform/input/InputSystem.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputFrame.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace bf {

namespace {

constexpr int kIgnoreRaycastLayer = 2;

GameObject* PhysicsPick(World& world, const Vec2& point) {
  // Asking the physics query would create a physics world where there is none.
  if (world.GetSystem<PhysicsWorld>() == nullptr) return nullptr;
  // The mask sets every layer bit except bit 2.
  Collider* hit = Physics::OverlapPoint(Vec3(point, 0.0f), ~(1 << kIgnoreRaycastLayer));
  return hit != nullptr ? &hit->gameObject() : nullptr;
}

// Calls `hook` on every enabled component of the object; a throwing hook is
// logged and the others still run.
template <class Hook>
void CallOnComponents(GameObject& object, const char* name, Hook hook) {
  // Collected before any hook runs, so a hook that changes the component list does not disturb
  // this iteration.
  std::vector<Component*> targets;
  for (const auto& c : object.components()) {
    if (c->isActiveAndEnabled()) targets.push_back(c.get());
  }
  for (Component* c : targets) {
    try {
      hook(*c);
    } catch (const std::exception& e) {
      log::Error("{} on {} failed: {}", name, object.name(), e.what());
    }
  }
}

}  // namespace

InputSystem::InputSystem(World& world) : world_(world) {}

void InputSystem::BeginFrame() {
  InputFrame::Advance();
  // A pause and restore within one batch leaves only the last value, false; if the world was
  // running, that equals paused_ and nothing is sent.
  if (auto change = InputFrame::TakePauseChange(); change && *change != paused_) {
    paused_ = *change;
    world_.SetPaused(paused_);
  }
  RouteWorldTaps();
}

GameObject* InputSystem::PickAt(const Vec2& screen) const {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return nullptr;
  const Vec2 point = camera->ScreenToPlanePoint(screen);
  // A custom picker bypasses PhysicsPick, so it also works in a world without physics.
  return picker_ ? picker_(point) : PhysicsPick(world_, point);
}

void InputSystem::RouteWorldTaps() {
  const Vec2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    // Forgets the earlier target even when the UI claims this press, so the coming release cannot
    // click an old object.
    pressed_.Reset();
    if (!(uiHit_ && uiHit_(pointer))) {
      if (GameObject* hit = PickAt(pointer)) {
        pressed_ = hit;
        CallOnComponents(*hit, "OnMouseDown", [](Component& c) { c.OnMouseDown(); });
      }
    }
  }
  // Tested after the press, so a press and release in one frame run both hooks in order.
  if (Input::GetMouseButtonUp(0) && pressed_) {
    GameObject* pressed = pressed_.Get();
    pressed_.Reset();
    if (PickAt(pointer) == pressed) {
      CallOnComponents(*pressed, "OnMouseUpAsButton", [](Component& c) { c.OnMouseUpAsButton(); });
    }
  }
}

}  // namespace bf
