#pragma once
// Runs the code-side tweens of one world (delayed calls and value tweens)
// once per frame, after the components' Update, on the main thread.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace bf {

class TweenJob {
 public:
  float from = 0.0f;
  float to = 0.0f;
  float duration = 0.0f;
  bool unscaled = false;
  TweenEasing easing = TweenEasing::Linear;
  std::function<void(float)> update;
  std::vector<std::function<void()>> onComplete;
  float elapsed = 0.0f;
  bool done = false;
  // Advances by this frame's time; true once it has completed.
  bool Step(float unscaledSeconds, float scaledSeconds);
};

class TweenRunner : public WorldSystem {
 public:
  // The world's runner, made on first use.
  static TweenRunner& Of(World& world);
  std::shared_ptr<TweenJob> Add(TweenJob job);
  std::size_t Count() const { return jobs_.size(); }

  void AfterUpdate() override;

 private:
  TweenRunner(World& world) : world_(world) {}
  World& world_;
  std::vector<std::shared_ptr<TweenJob>> jobs_;
};

}  // namespace bf
