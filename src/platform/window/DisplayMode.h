#pragma once
// What the player's display settings change on the game's window. The window
// host offers it as a service of the world it shows; headless worlds have none.
namespace bf {

class DisplayMode {
 public:
  virtual ~DisplayMode() = default;
  // Full screen at the desktop's size, or back to a window.
  virtual void SetFullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The window's size in screen points; kept for later while full screen.
  virtual void SetWindowSize(int width, int height) = 0;
};

}  // namespace bf
