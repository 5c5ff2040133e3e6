#pragma once
// Turns the real time a display takes between pictures into whole game
// frames of 1/60 s. The game always advances by whole frames, whatever the
// display's pace, so a run depends on the player's input alone and plays the
// same again from its recording; a fast display draws some pictures twice,
// a slow one takes a few frames at once (at most `maxFrames`; the rest of a
// long stall is dropped).
namespace bf {

class FrameClock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit FrameClock(int maxFrames = 4) : maxFrames_(maxFrames) {}
  // Whole frames due after `elapsedSeconds` more real time, played at
  // `speed` (a slow replay's 0.25 takes four times as long per frame).
  int Due(double elapsedSeconds, double speed = 1.0);

 private:
  int maxFrames_;
  double pending_ = 0.0;  // in game seconds; below 0 after a picture that came early
};

}  // namespace bf
