/*
 * Keeps the started coroutines of a world and resumes them in list order when their waits end.
 * Start and both passes go through Resume, which runs a routine to its next suspension and
 * destroys its frame once it has ended or been stopped. The stop methods only mark a routine that
 * is running and leave its frame to Resume. Entries leave the list in Collect alone, which does
 * nothing until depth_ is back at 0, so indexes hold while routines start or stop one another.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace bf {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) {
    if (e->handle) e->handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string invokeName) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  if (owner) entry->ownerAlive = owner->AliveToken();
  entry->handle = h;
  entry->invokeName = std::move(invokeName);
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  RoutineHandle handle{raw->id};
  // Keeps a Stop called from inside the routine from erasing entries, so the index given to Resume
  // still names this one.
  ++depth_;
  Resume(entries_.size() - 1);
  --depth_;
  Collect();
  return handle;
}

void RoutineScheduler::Resume(std::size_t index) {
  Entry* e = entries_[index].get();
  e->running = true;
  e->handle.resume();
  e = entries_[index].get();  // the vector may have grown while the routine ran
  e->running = false;
  e->suspendedFrame = time_.frameCount;
  e->suspendedStep = time_.physicsStepsBegun;
  if (e->handle.done() || e->handle.promise().wait == WaitKind::None) e->stopped = true;
  // Also reached when the routine was stopped while it ran: it is suspended again here, so its
  // frame can be destroyed.
  if (e->stopped && e->handle) {
    e->handle.destroy();
    e->handle = nullptr;
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one keeps
    // its frame until Resume gets control back.
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = nullptr;
    }
  }
  Collect();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner || e->stopped) continue;
    e->stopped = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = nullptr;
    }
  }
  Collect();
}

void RoutineScheduler::StopInvokes(const Component* owner, const std::string& name) {
  for (auto& e : entries_) {
    // Routines started without an invoke name do not match, even when the name asked for is empty.
    if (e->owner != owner || e->stopped || e->invokeName.empty() || e->invokeName != name) continue;
    e->stopped = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = nullptr;
    }
  }
  Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle) return false;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

bool RoutineScheduler::HasInvoke(const Component* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->owner == owner && !e->stopped && !e->invokeName.empty() && e->invokeName == name;
  });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::Ready(const Entry& e, bool physicsPass) const {
  const auto& promise = e.handle.promise();
  // A routine that suspended in frame 7 can pass this test in frame 8 at the earliest, even after
  // a wait of 0 seconds.
  const bool laterFrame = time_.frameCount > e.suspendedFrame;
  switch (promise.wait) {
    case WaitKind::PhysicsStep:
      return physicsPass && time_.physicsStepsBegun > e.suspendedStep;
    case WaitKind::None:
      return false;
    default:
      break;
  }
  if (physicsPass) return false;
  switch (promise.wait) {
    case WaitKind::Frame:
      return laterFrame;
    case WaitKind::ScaledTime:
      return laterFrame && time_.time >= promise.resumeAt;
    case WaitKind::RealTime:
      return laterFrame && time_.unscaledTime >= promise.resumeAt;
    case WaitKind::Until:
      // A missing condition counts as met, here and for While, so such a wait ends on the next
      // frame instead of lasting forever.
      return laterFrame && (!promise.condition || promise.condition());
    case WaitKind::While:
      return laterFrame && (!promise.condition || !promise.condition());
    case WaitKind::Routine:
      return !IsRunning(RoutineHandle{promise.awaitedRoutine});
    default:
      return false;
  }
}

void RoutineScheduler::RunFramePass() { RunPass(false); }

void RoutineScheduler::RunPhysicsPass() { RunPass(true); }

void RoutineScheduler::RunPass(bool physicsPass) {
  ++depth_;
  // The size is taken once, so routines started during the pass are first looked at in the next
  // one; Start has already run them to their first wait.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->running || !e->handle) continue;
    // Tested before Ready, because a wait condition may use the owner and must not be called once
    // it is gone.
    if (e->ownerAlive && !*e->ownerAlive) {
      e->stopped = true;
      e->handle.destroy();
      e->handle = nullptr;
      continue;
    }
    if (Ready(*e, physicsPass)) Resume(i);
  }
  --depth_;
  Collect();
}

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const auto& e) { return e->stopped && !e->running && !e->handle; }),
                 entries_.end());
}

}  // namespace bf
