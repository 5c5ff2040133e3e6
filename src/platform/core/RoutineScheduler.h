#pragma once
// Runs the waiting routines of one world.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace bf {

class Component;
struct TimeState;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts the routine (runs it up to its first wait) and ties it to owner.
  RoutineHandle Start(Component* owner, Routine routine, std::string invokeName = {});
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  void StopInvokes(const Component* owner, const std::string& name);
  bool IsRunning(RoutineHandle handle) const;
  bool HasInvoke(const Component* owner, const std::string& name) const;
  std::size_t Count() const;

  // Resumes routines whose frame, time or condition wait is over.
  void RunFramePass();
  // Resumes routines waiting for a physics step.
  void RunPhysicsPass();

 private:
  struct Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<bool> ownerAlive;
    Routine::Handle handle;
    std::string invokeName;
    int suspendedFrame = 0;
    long long suspendedStep = 0;  // physics steps begun when it last waited
    bool stopped = false;
    bool running = false;
  };
  // Routines of a gone owner are dropped; the rest resume when ready.
  void RunPass(bool physicsPass);
  bool Ready(const Entry& entry, bool physicsPass) const;
  void Resume(std::size_t index);
  void Collect();

  const TimeState& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // > 0 while a pass or a start runs; removal waits until it ends
};

}  // namespace bf
