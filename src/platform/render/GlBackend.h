#pragma once
// The OpenGL 3.3 core back-end. Its shaders are kept to what also compiles as
// GLSL ES 3.00, so a phone port needs a new window host, not a new back-end.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/MeshBuilder.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderBackend.h"

namespace bf {

struct ViewportRect {
  int x = 0, y = 0, width = 1, height = 1;  // pixels, from the bottom-left of the window
};

class GlBackend : public RenderBackend {
 public:
  // None (and a log line) when the shaders do not build.
  static std::unique_ptr<GlBackend> Create(bool gles);
  ~GlBackend() override;

  // The window's drawable size and the letter-boxed game area inside it.
  void SetTarget(int windowWidth, int windowHeight, const ViewportRect& viewport);
  void BeginFrame(int widthPixels, int heightPixels) override;
  void DrawCamera(const Camera& camera, const DrawList& list) override;
  void EndFrame() override;
  std::optional<PngImage> DrawOffscreen(const OffscreenView& view, const DrawList& list) override;
  // The window's pixels as drawn so far (call before the buffers swap).
  PngImage ReadPixels() const;

 private:
  GlBackend() = default;
  bool Init(bool gles);
  // Blending, program and buffers as every drawing wants them.
  void PrepareState();
  // Builds the list's triangles and draws them through `viewProjection`.
  void DrawTriangles(const DrawList& list, const PixelScale& scale, const glm::mat4& viewProjection);
  std::uint32_t PictureTexture(const Texture& texture);
  std::uint32_t TextTexture(std::string_view line, int pixelSize);
  void EvictUnusedText();
  // Pixels of the bound frame buffer, first row at the top.
  PngImage ReadBack(int x, int y, int width, int height) const;

  std::uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
  int viewProjLocation_ = -1;
  int windowWidth_ = 1, windowHeight_ = 1;
  ViewportRect viewport_;
  MeshBuilder mesh_;
  std::unordered_map<std::uint64_t, std::uint32_t> pictures_;  // by Texture::serial
  struct TextEntry {
    std::uint32_t texture = 0;
    long long lastFrame = 0;
  };
  std::unordered_map<std::string, TextEntry> texts_;  // by pixel size + line
  long long frame_ = 0;
};

}  // namespace bf
