/*
 * Eases the camera's x and y toward the target after the frame's updates, then derives the zoom
 * from the gap still left. Position and zoom share one smoothing time but keep separate velocities
 * from frame to frame. Nothing moves while there is no target or _IsTargetFollow is off.
 */
#include "run/CameraFl.h"

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<CameraFl>("CameraFl")
                             .Field("_IsTargetFollow", &CameraFl::_IsTargetFollow)
                             .Field("_time", &CameraFl::_time)
                             .Field("_zoom", &CameraFl::_zoom)
                             .Register();
}

Camera* CameraFl::camera() const {
  if (Camera* own = GetComponent<Camera>()) return own;
  return Camera::main();
}

float CameraFl::OrthoSize() const {
  const Camera* cam = camera();
  return cam ? cam->orthographicSize : 0.0f;
}

void CameraFl::SetOrthoSize(float size) {
  if (Camera* cam = camera()) cam->orthographicSize = size;
}

void CameraFl::SetTarGet(Transform* target) {
  _Target = Ref<Transform>(target);
  if (!target) return;
  const Vec3 p = target->position();
  transform().SetPosition({p.x, p.y, kDepth});
  _originOrtho = kFollowOrtho;
}

void CameraFl::LateUpdate() {
  Transform* target = _Target.Get();
  if (!target || !_IsTargetFollow) return;
  const float dt = Time::deltaTime();
  const Vec3 goal = target->position();
  const Vec3 p = SmoothDamp(transform().position(), goal, _Velocity, _time, dt);
  _newPosi = p;
  transform().SetPosition({p.x, p.y, kDepth});
  const float d = glm::length(Vec2(goal.x - _newPosi.x, goal.y - _newPosi.y));
  // The gap is measured after this frame's move. With _zoom 0.1 and a base size of 8, a gap of 5
  // asks for 8 * (0.5 + 1) = 12, and no gap asks for 8.
  _newOrtho = _originOrtho * (d * _zoom + 1.0f);
  SetOrthoSize(SmoothDamp(OrthoSize(), _newOrtho, _orthoVelocity, _time, dt));
}

}  // namespace bf
