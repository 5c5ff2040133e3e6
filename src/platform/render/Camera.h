#pragma once
// A camera draws the renderers on the layers of its culling mask, after the
// cameras of lower depth. It looks along its object's +z (forward); its
// object's up is the screen's up. Orthographic cameras show
// 2 x orthographicSize world units of height; perspective ones have a
// vertical fieldOfView in degrees. The viewport is the whole screen.
//
// Scene data ("Camera"): "orthographic", "orthographicSize", "fieldOfView",
// "nearClipPlane", "farClipPlane", "depth", "cullingMask" (bits of layers,
// unsigned; 4294967295, or -1 for short, draws all), "clearFlags" ("SolidColor" | "Depth" | "Nothing"),
// "backgroundColor", "isMain" (the camera Camera::main() returns).
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Ray.h"

namespace bf {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

constexpr int kLayerDefault = 0;
constexpr int kLayerUI = 5;
constexpr int kLayerBackgroundNear = 30;
constexpr int kLayerBackgroundFar = 31;
constexpr int LayerBit(int layer) { return static_cast<int>(1u << layer); }

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool isMain = false;

  // The enabled main camera of the current world (none if there is none).
  static Camera* main();
  // The enabled cameras of the current world, lowest depth first.
  static std::vector<Camera*> allCameras();

  bool DrawsLayer(int layer) const { return ((cullingMask >> layer) & 1u) != 0; }
  float aspect() const;
  glm::mat4 viewMatrix() const;        // world -> eye (OpenGL eye space, looking down -z)
  glm::mat4 projectionMatrix() const;  // eye -> clip
  glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

  // Screen pixels (bottom-left origin) and z = distance in front of the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  // A ray from the near plane through the screen point.
  Ray ScreenPointToRay(const Vec2& screen) const;
  // Where that ray meets the z = 0 plane, in which the game's world lies (the
  // ray's origin when it runs parallel to the plane).
  Vec2 ScreenToPlanePoint(const Vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

 private:
  void Unlist();
};

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
