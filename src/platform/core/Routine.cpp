/*
 * Reports exceptions that escape a routine, destroys the coroutine frames a Routine still owns,
 * and records in the promise what a suspended routine waits for, so that the scheduler can test
 * it.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf {

void Routine::promise_type::unhandled_exception() {
  // Rethrowing the exception in flight lets the handlers below tell its type.
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("a routine failed: {}", e.what());
  } catch (...) {
    log::Error("a routine failed");
  }
  wait = WaitKind::None;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  promise.wait = kind;
  promise.condition = condition;
  promise.awaitedRoutine = routine;
  const TimeState& time = World::Current().time();
  // With time at 10.0 and an amount of 0.75, resumeAt becomes 10.75; the untimed kinds leave it as
  // it was.
  if (kind == WaitKind::ScaledTime) promise.resumeAt = time.time + amount;
  if (kind == WaitKind::RealTime) promise.resumeAt = time.unscaledTime + amount;
}
}  // namespace detail

}  // namespace bf
