#pragma once
// Delayed calls as waiting routines; start one with StartRoutine:
//
//   StartRoutine(TolvaneDelay::wait(0.5f, [this] { ShowPanel(); }));
//
// wait counts game time (stretched by slow motion, stopped by pause),
// waitRealTime real time. A routine given no action ends at once.
#include <functional>
#include <type_traits>

#include "platform/core/Routine.h"

namespace bf::Pravak::Delay::TolvaneDelay {

Routine wait(float delay, std::function<void()> action);
Routine waitRealTime(float delay, std::function<void()> action);

// The action receives arg when the delay is over.
template <class Arg>
Routine wait(float delay, std::type_identity_t<std::function<void(Arg)>> action, Arg arg) {
  if (!action) return wait(delay, nullptr);
  return wait(delay, [action = std::move(action), arg = std::move(arg)] { action(arg); });
}

template <class Arg>
Routine waitRealTime(float delay, std::type_identity_t<std::function<void(Arg)>> action, Arg arg) {
  if (!action) return waitRealTime(delay, nullptr);
  return waitRealTime(delay, [action = std::move(action), arg = std::move(arg)] { action(arg); });
}

}  // namespace bf::Pravak::Delay::TolvaneDelay
