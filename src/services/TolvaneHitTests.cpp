/*
 * Tests the first touch against an object's name, through the UI raycast for a canvas or a physics
 * ray for the world. Both check the touch count before asking for touch 0.
 */
#include "services/TolvaneHitTests.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISystem.h"

namespace bf::Pravak::Tolvane {

bool isMouseDownOnObjInCanvas(UISystem& eventSystem, const Canvas& raycaster, std::string_view nameObj) {
  if (Input::touchCount() == 0) return false;
  // Every hit is examined, not just the first, so a named element still counts when another one
  // was hit before it.
  for (const GameObject* hit : eventSystem.Raycast(raycaster, Input::GetTouch(0).position)) {
    if (hit->name() == nameObj) {
      log::Info("Hit {}", hit->name());
      return true;
    }
  }
  return false;
}

bool isMouseDownOnObj(std::string_view name) {
  if (Input::touchCount() == 0) return false;
  const Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  const Vec2 point = camera->ScreenToPlanePoint(Input::GetTouch(0).position);
  log::Debug("touch at ({}, {})", point.x, point.y);
  RaycastHit hit;
  if (!Physics::Raycast2D(point, Vec2(0.0f, -1.0f), hit) || hit.collider == nullptr) return false;
  // Only the one collider the ray reports is compared, so a different object hit first makes this
  // false.
  if (hit.collider->gameObject().name() != name) return false;
  log::Info("Hit {}", name);
  return true;
}

}  // namespace bf::Pravak::Tolvane
