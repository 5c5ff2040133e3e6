#pragma once
// Moves queued input into the frame state at the start of each frame,
// delivers application pause changes, and turns pointer presses over world
// colliders into OnMouseDown / OnMouseUpAsButton on the touched object's
// components. A press the UI claims (UiHitTest) does not reach the world.
// The collider under the pointer is found with the physics point query in
// the z = 0 plane, seen through the main camera (layer 2, "Ignore Raycast",
// is skipped); a world without physics has no world taps.
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace bf {

class InputSystem : public WorldSystem {
 public:
  // The object whose collider lies under a world point, or none (replaces the physics query).
  using WorldPicker = std::function<GameObject*(const Vec2& worldPoint)>;
  // Whether a UI control lies under a screen point.
  using UiHitTest = std::function<bool(const Vec2& screenPoint)>;

  explicit InputSystem(World& world);
  void BeginFrame() override;

  void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }
  void SetUiHitTest(UiHitTest test) { uiHit_ = std::move(test); }
  bool applicationPaused() const { return paused_; }

 private:
  void RouteWorldTaps();
  GameObject* PickAt(const Vec2& screen) const;

  World& world_;
  WorldPicker picker_;
  UiHitTest uiHit_;
  Ref<GameObject> pressed_;
  bool paused_ = false;
};

}  // namespace bf
