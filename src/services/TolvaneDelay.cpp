/*
 * Runs an action once after a wait in game or real time; a missing action is noticed before the
 * wait begins.
 */
#include "services/TolvaneDelay.h"

namespace bf::Pravak::Delay::TolvaneDelay {

Routine wait(float delay, std::function<void()> action) {
  if (!action) co_return;
  co_await WaitSeconds(delay);
  action();
}

Routine waitRealTime(float delay, std::function<void()> action) {
  if (!action) co_return;
  co_await WaitRealSeconds(delay);
  action();
}

}  // namespace bf::Pravak::Delay::TolvaneDelay
