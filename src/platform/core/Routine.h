#pragma once
// Waiting routines: C++20 coroutines the engine resumes on the main thread.
//
//   Routine Component::CountDown() {
//     co_await WaitSeconds(0.75f);      // game time: stretched by slow motion, stopped at scale 0
//     co_await WaitRealSeconds(0.2f);   // real time: ignores the time scale
//     co_await NextFrame();             // the next frame
//     co_await NextPhysicsStep();       // after the next physics step
//     co_await WaitUntil([&] { return ready; });
//   }
//
// A routine starts running at once when started, up to its first wait. Waits
// that resume in the frame pass always take at least one frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bf {

enum class WaitKind : std::uint8_t { None, Frame, ScaledTime, RealTime, PhysicsStep, Until, While, Routine };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::function<bool()> condition;
    std::uint64_t awaitedRoutine = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

// Identifies a started routine; reads as false when none was started.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
// Common awaiter: records what the routine waits for in its promise.
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0.0;
  std::function<bool()> condition;
  std::uint64_t routine = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::ScaledTime, seconds, {}, 0}; }
inline detail::WaitAwaiter WaitRealSeconds(float seconds) { return {WaitKind::RealTime, seconds, {}, 0}; }
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0.0, {}, 0}; }
inline detail::WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0.0, {}, 0}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0.0, std::move(condition), 0}; }
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) { return {WaitKind::While, 0.0, std::move(condition), 0}; }
// Waits until another started routine has finished or been stopped.
inline detail::WaitAwaiter WaitFor(RoutineHandle routine) { return {WaitKind::Routine, 0.0, {}, routine.id}; }

}  // namespace bf
