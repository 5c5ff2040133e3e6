#pragma once
// Where a frame's draw lists go: the OpenGL back-end in a window, a recorder
// in tests, nothing headless.
namespace bf {

class Camera;
class DrawList;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame(int widthPixels, int heightPixels) = 0;
  // One camera's sorted list, cameras in depth order.
  virtual void DrawCamera(const Camera& camera, const DrawList& list) = 0;
  virtual void EndFrame() = 0;
};

}  // namespace bf
