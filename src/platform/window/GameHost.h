#pragma once
// Runs a world in a window: about 60 pictures a second, each one polls the
// window's events, ticks the world by the whole frames of 1/60 s the real
// time since the last one makes due (FrameClock; it draws through the GL
// back-end, or is only redrawn when no frame is due) and shows the result.
// F12 keeps the frame as the player's screenshot (PlayerScreenshots.h). The
// window is the world's DisplayMode meanwhile.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bf {

class GlBackend;
class World;
class Window;

struct HostOptions {
  int frames = 0;          // 0: until the window is closed
  std::string screenshot;  // write the last frame here (PNG), read back from the frame buffer
  // Pictures of chosen frames (frame number from 1, PNG file), written once the frame is drawn.
  std::vector<std::pair<int, std::string>> shots;
  // Runs before each frame (numbered from 1) is ticked: scripted input goes
  // in here. It answers the frame's number in the script, by which `shots`
  // are taken: a script goes on over a screen opened within a frame (the
  // replay screen), whose pictures count too.
  std::function<int(int frame)> beforeFrame;
  // F11 was pressed: full screen on or off (the game stores the player's
  // choice); none toggles the window alone.
  std::function<void()> fullscreenKey;
};

// F11 of the frame just ticked, if pressed: `fullscreenKey`, or the window's own toggle.
void HandleFullscreenKey(Window& window, const std::function<void()>& fullscreenKey);

// Returns the process exit code: 0 done, 1 failure (no back-end, screenshot not written).
int RunInWindow(World& world, Window& window, const HostOptions& options);

// One frame of a window loop (numbered from 1), after the window's events are
// queued and the back-end is aimed at it, with the real seconds since the last
// one (a stall counts as 0.1 s at most); false ends the loop.
using WindowFrame = std::function<bool(int frame, double elapsedSeconds)>;
// Runs frames until the window is closed, `step` says stop or `frames` have
// run (0: no limit), each one shown and paced to about 60 a second.
void RunWindowFrames(Window& window, GlBackend& backend, int frames, const WindowFrame& step);
// The frame buffer as a PNG; false (logged) when it cannot be written.
bool WriteScreenshot(const GlBackend& backend, const std::string& file);

}  // namespace bf
