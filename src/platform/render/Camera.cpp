/*
 * Keeps track of the enabled cameras and converts between world space and screen pixels. OnEnable,
 * OnDisable and the destructor maintain one list shared by all worlds, which allCameras filters to
 * the current world and sorts, and main searches. The matrices serve drawing and
 * WorldToScreenPoint; the way back is worked out from the transform and view size, with
 * ScreenToPlanePoint built on ScreenPointToRay and that on ScreenToWorldPoint. Both directions
 * must agree on forward being +z.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Camera>("Camera")
                             .Field("orthographic", &Camera::orthographic)
                             .Field("orthographicSize", &Camera::orthographicSize)
                             .Field("fieldOfView", &Camera::fieldOfView)
                             .Field("nearClipPlane", &Camera::nearClipPlane)
                             .Field("farClipPlane", &Camera::farClipPlane)
                             .Field("depth", &Camera::depth)
                             .Field("cullingMask", &Camera::cullingMask)
                             .Field("clearFlags", &Camera::clearFlags)
                             .Field("backgroundColor", &Camera::backgroundColor)
                             .Field("isMain", &Camera::isMain)
                             .Register();

// Enabled cameras of every world, in the order they were enabled.
std::vector<Camera*>& Enabled() {
  // Local to the function, so the list exists by its first use whatever the order of static
  // initialisation.
  static std::vector<Camera*> cameras;
  return cameras;
}

// Screen pixels to normalised device coordinates (-1..1).
Vec2 ToNdc(const Vec2& screen) {
  // On a screen 1920 pixels wide, x = 480 gives 480 / 1920 * 2 - 1 = -0.5.
  return {screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f,
          screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f};
}
}  // namespace

const std::vector<const char*>& EnumNames<CameraClearFlags>::Names() {
  // The order must match CameraClearFlags, because EnumNames turns an index straight into the enum
  // value.
  static const std::vector<const char*> names{"SolidColor", "Depth", "Nothing"};
  return names;
}

// If several cameras are flagged as main, the one with the lowest depth wins.
Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  for (Camera* c : allCameras()) {
    if (c->isMain) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!World::HasCurrent()) return out;
  World* current = &World::Current();
  for (Camera* c : Enabled()) {
    if (&c->world() == current && c->isActiveAndEnabled()) out.push_back(c);
  }
  // Stable, so cameras of equal depth keep the order in which they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::OnEnable() {
  // Removing first keeps the camera from being listed twice; enabling it again moves it to the
  // end.
  Unlist();
  Enabled().push_back(this);
}

void Camera::OnDisable() { Unlist(); }

// The list holds plain pointers, so a destroyed camera must not stay in it.
Camera::~Camera() { Unlist(); }

void Camera::Unlist() {
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Built from position and rotation only, so the object's scale does not affect the view.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  // Our cameras look along +z; OpenGL eye space looks along -z.
  return glm::scale(glm::mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec4 clip = viewProjection() * Vec4(world, 1.0f);
  const Vec3 ndc = Vec3(clip) / clip.w;
  const Transform& t = transform();
  // Distance along forward rather than clip depth, which is the z that ScreenToWorldPoint expects
  // back. A camera at z = -10 facing +z sees a point at z = 0 at distance 10.
  const float distance = glm::dot(world - t.position(), t.rotation() * Vec3(0, 0, 1));
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
          (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()), distance};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Vec2 ndc = ToNdc(Vec2(screen));
  // Half the visible height at that distance. A perspective view of 60 degrees at distance 10
  // gives tan(30°) * 10, about 5.77; an orthographic view is the same height at any distance.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
  const Vec3 local(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, screen.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
  const Transform& t = transform();
  // Orthographic rays are all parallel to forward; perspective rays fan out from the camera's
  // position.
  const Vec3 direction = orthographic ? t.rotation() * Vec3(0, 0, 1) : glm::normalize(origin - t.position());
  return {origin, direction};
}

Vec2 Camera::ScreenToPlanePoint(const Vec2& screen) const {
  const Ray ray = ScreenPointToRay(screen);
  // Avoids dividing by a direction that hardly moves in z. Otherwise, from z = -9.7 with direction
  // z = 1, the plane is 9.7 along the ray.
  if (std::abs(ray.direction.z) <= 1e-6f) return Vec2(ray.origin);
  return Vec2(ray.GetPoint(-ray.origin.z / ray.direction.z));
}

}  // namespace bf
