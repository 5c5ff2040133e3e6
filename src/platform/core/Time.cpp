/*
 * Answers clock queries from the TimeState of whichever world is current, so a world must exist
 * before a call. While a fixed step runs, deltaTime() and time() switch to the fixed clock.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace bf::Time {

namespace {
TimeState& State() { return World::Current().time(); }
}  // namespace

float deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() { return State().unscaledDeltaTime; }
float fixedDeltaTime() { return State().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN lengths fail this test and leave the old step.
  if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float time() {
  const TimeState& t = State();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float unscaledTime() { return static_cast<float>(State().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(State().unscaledTime); }
float timeScale() { return State().timeScale; }
void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
int frameCount() { return State().frameCount; }

}  // namespace bf::Time
