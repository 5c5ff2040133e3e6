#pragma once
// The world's clocks. Scaled time follows the time scale (0 pauses it, 0.2 is
// slow motion); real time does not. In headless runs both advance by the given
// frame length, so runs never wait on the wall clock and replay exactly.
namespace bf {

// Where the world's loop stands in a frame: a call made from outside the
// loop or from one of its passes comes before or after what follows, and a
// replay must make it at the same point.
enum class FramePhase {
  BeforeSteps,    // the frame began: input and the UI's first pass, before its physics steps
  AfterSteps,     // its physics steps are done: the components' Update and the UI's clicks
  AfterRoutines,  // its waiting routines ran: LateUpdate, layout and drawing
  BetweenFrames,  // the frame is over and the next one has not begun
};

struct TimeState {
  float deltaTime = 0.0f;          // scaled length of this frame
  float unscaledDeltaTime = 0.0f;  // real length of this frame
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;       // real time since start (runs in the background too)
  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  int frameCount = 0;
  long long physicsStepCount = 0;
  // Counts steps whose simulation has begun (after FixedUpdate, before the
  // physics world steps), so a wait started from a contact notification
  // resumes after the next step, not after the one that reported the contact.
  long long physicsStepsBegun = 0;
  int maxStepsPerFrame = 8;  // bounded catch-up after a long frame
  FramePhase framePhase = FramePhase::BetweenFrames;
  // Scaled time not yet taken by a physics step: with the frames that follow,
  // it decides on which frames the steps come (in slow motion, one in several).
  double stepAccumulator = 0.0;
};

// Reads the current world's clocks. Inside a physics step deltaTime() is the step length.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float time();
float unscaledTime();
float realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
}  // namespace Time

}  // namespace bf
