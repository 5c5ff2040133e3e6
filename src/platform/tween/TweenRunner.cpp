/*
 * Steps queued jobs once per frame, feeding each eased values and then its completion calls. The
 * runner and its handles share the job's done flag, and finished or killed jobs leave the list
 * after the pass.
 */
#include "platform/tween/TweenRunner.h"

#include <exception>

#include "platform/core/Log.h"

namespace bf {
namespace {

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
  // A throwing callback is logged here, so the remaining calls and jobs still get their turn.
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("tween {} failed: {}", what, e.what());
  }
}

}  // namespace

bool TweenJob::Step(float unscaledSeconds, float scaledSeconds) {
  if (done) return true;
  elapsed += unscaled ? unscaledSeconds : scaledSeconds;
  const bool finished = elapsed >= duration;
  if (update) {
    // The last update gets exactly 1 even if the frame overshot; a zero duration never reaches the
    // division.
    const float t = finished || duration <= 0.0f ? 1.0f : elapsed / duration;
    Guarded("update", [&] { update(from + (to - from) * Ease(easing, t)); });
  }
  if (!finished || done) return done;  // an update may have killed it
  // Set before the calls, so a handle asked from within one already reports inactive.
  done = true;
  for (const auto& call : onComplete) {
    Guarded("completion", [&] {
      if (call) call();
    });
  }
  return true;
}

TweenRunner& TweenRunner::Of(World& world) {
  if (auto* runner = world.GetSystem<TweenRunner>()) return *runner;
  return *world.AddSystem(std::unique_ptr<TweenRunner>(new TweenRunner(world)));
}

std::shared_ptr<TweenJob> TweenRunner::Add(TweenJob job) {
  jobs_.push_back(std::make_shared<TweenJob>(std::move(job)));
  return jobs_.back();
}

void TweenRunner::AfterUpdate() {
  const TimeState& time = world_.time();
  // Calls may start new tweens; those begin on the next frame.
  const std::vector<std::shared_ptr<TweenJob>> running = jobs_;
  for (const auto& job : running) job->Step(time.unscaledDeltaTime, time.deltaTime);
  std::erase_if(jobs_, [](const std::shared_ptr<TweenJob>& job) { return job->done; });
}

}  // namespace bf
