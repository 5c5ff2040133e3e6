#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (OpenGL ES 3.0
// where core is not offered), resizable, vsync, full screen or not (F11 asks
// the window's host, HostOptions::fullscreenKey, which stores it). The game
// area keeps the 1280x720 aspect inside it, with black bars around.
// Window events become input events (Input.h) in game screen pixels, and so
// do the buttons of gamepads (Gamepads.h).
#include <memory>
#include <string>

#include "platform/render/GlBackend.h"
#include "platform/window/DisplayMode.h"

struct SDL_Window;

namespace bf {

class Gamepads;

class Window final : public DisplayMode {
 public:
  // None when there is no display or no usable GL context; `whyNot` says which.
  static std::unique_ptr<Window> Open(const std::string& title, std::string& whyNot);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Queues this frame's input; false once the window was closed.
  bool PollEvents();
  void Swap();
  void ToggleFullscreen();
  void SetFullscreen(bool on) override;
  bool fullscreen() const override { return fullscreen_; }
  void SetWindowSize(int width, int height) override;
  bool gles() const { return gles_; }
  bool vsync() const { return vsync_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  const ViewportRect& viewport() const { return viewport_; }

 private:
  Window() = default;
  void UpdateSize();
  Vec2 ToScreen(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Gamepads> gamepads_;
  void* context_ = nullptr;
  bool gles_ = false;
  bool vsync_ = false;
  bool fullscreen_ = false;
  int windowWidth_ = 1, windowHeight_ = 1;
  int drawableWidth_ = 1, drawableHeight_ = 1;
  ViewportRect viewport_;
};

// The largest area of the design aspect that fits the drawable, centred.
ViewportRect LetterBox(int drawableWidth, int drawableHeight);

}  // namespace bf
