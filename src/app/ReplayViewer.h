#pragma once
// The replay screen: a recording played again exactly in a world of its own
// and shown in the window at 1x, 0.25x or 0.1x, with pause, single frames and
// a free camera, with the run's sounds at the replay's speed. The player
// steers it with the bar's buttons (the speeds, pause, step, back), the
// keyboard and the mouse, which the replayed world never sees, so nothing can
// change what happens in it:
//
//   Space pause, Right one frame, 1 2 3 the speed, drag and the wheel (or Up
//   and Down) move and zoom the camera, C follows the stick man again, S stars
//   the replay, R plays it from the start, Esc closes.
//
// Slow speeds show each frame of 1/60 s for several pictures of the display:
// the run is played in its own steps, never in smaller ones.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ReplayDriver.h"
#include "menus/ReplayBar.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Math.h"
#include "run/RunRecording.h"

namespace bf {

class CameraFl;
class GlBackend;
class Window;
class World;

class ReplayViewer {
 public:
  struct Options {
    int frames = 0;  // display frames to run; 0: until closed
    std::vector<std::pair<int, std::string>> shots;  // pictures of chosen display frames
    std::string screenshot;                          // a picture of the last one
    // Scripted input; answers the frame's number in the script, by which `shots` are taken.
    std::function<int(int frame)> beforeFrame;
    std::function<void()> fullscreenKey;             // F11; none toggles the window alone
    AudioSystem::Mix mix;                            // the player's volumes
  };

  // `file`: the kept replay it came from, for its star; empty when it has none.
  // `language`: the player's, for every text of the screen; empty: the default.
  ReplayViewer(RunRecording recording, std::filesystem::path file, std::string language = {});
  ~ReplayViewer();

  // False, with the reason in one line, when the recording cannot be played.
  // Again from the start when called again.
  bool Open(std::string& why);
  // Shows the replay in `window` until it is closed; the process exit code.
  int Run(Window& window, const Options& options);

  // The replayed world once opened (none before), as the screen shows it.
  World* world() const { return world_.get(); }

  static constexpr int kSpeedCount = 3;
  static constexpr float kSpeeds[kSpeedCount] = {1.0f, 0.25f, 0.1f};

 private:
  // Draws and sounds through the window's devices.
  bool Attach(Window& window, const AudioSystem::Mix& mix);
  // The player's keys and mouse of this display frame; false to close.
  bool Steer(bool& restart);
  ReplayControl ControlAsked() const;
  void MoveCamera(bool mayDrag);
  // Plays the run frames `elapsed` real seconds make due at the chosen speed.
  void Play(double elapsed);
  void Present();

  RunRecording recording_;
  std::filesystem::path file_;
  std::string language_;
  std::unique_ptr<World> world_;
  std::unique_ptr<ReplayDriver> driver_;
  GlBackend* backend_ = nullptr;
  ReplayBar* bar_ = nullptr;
  CameraFl* follow_ = nullptr;
  int speed_ = 0;
  FrameClock clock_;
  bool paused_ = false;
  bool step_ = false;
  bool free_ = false;
  bool dragging_ = false;
  Vec2 lastPointer_{0.0f};
};

}  // namespace bf
