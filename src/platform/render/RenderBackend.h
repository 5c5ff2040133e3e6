#pragma once
// Where a frame's draw lists go: the OpenGL back-end in a window, a recorder
// in tests, nothing headless.
#include <glm/mat4x4.hpp>

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/PngFile.h"

namespace bf {

class Camera;
class DrawList;

// A view drawn into a picture of its own instead of the window.
struct OffscreenView {
  glm::mat4 viewProjection{1.0f};
  PixelScale scale;
  int width = 1;
  int height = 1;
  Color background{0.0f, 0.0f, 0.0f, 0.0f};
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(int widthPixels, int heightPixels) = 0;
  // One camera's sorted list, cameras in depth order.
  virtual void DrawCamera(const Camera& camera, const DrawList& list) = 0;
  virtual void EndFrame() = 0;
  // Draws a sorted list into a picture on the view's background, with
  // straight (not premultiplied) alpha; none when the back-end cannot.
  virtual std::optional<PngImage> DrawOffscreen(const OffscreenView& /*view*/, const DrawList& /*list*/) {
    return std::nullopt;
  }
};

}  // namespace bf
