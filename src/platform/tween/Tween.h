#pragma once
// Base of the tweens: components that move a value from `from` to `to` over
// `duration` seconds, after `delay` seconds, while they are enabled.
//
//   - Enabling a tween runs it; a finished one-shot tween switches itself off
//     and then calls onFinished (scene-data bindings and code listeners), once
//     per finished play.
//   - PlayForward / PlayReverse run it toward `to` or back toward `from`,
//     from where it stands; ResetToBeginning puts it back at the start of its
//     direction, shows that value, and arms the delay again; Replay does both,
//     so a tween restarts from its start whichever way it ran last.
//   - With ignoreTimeScale it runs on real time, so it also moves when the
//     game is paused (time scale 0) or slowed.
//
// Code-side tweens that need no component: DelayedCall and Value.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/ui/SceneEvent.h"

namespace bf {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenEasing { Linear, EaseIn, EaseOut, EaseInOut };

// Maps linear progress 0..1 to eased progress 0..1.
float Ease(TweenEasing easing, float t);

class TweenJob;

// A code-side tween started by Tween::DelayedCall or Tween::Value.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenJob> job) : job_(std::move(job)) {}
  // Stops it; no further update or completion call.
  void Kill();
  bool IsActive() const;
  // Adds a call for when it completes (not when killed).
  TweenHandle& OnComplete(std::function<void()> call);

 private:
  std::weak_ptr<TweenJob> job_;
};

class Tween : public Component {
 public:
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void ResetToBeginning();
  void Replay(bool forward = true);
  // Shows the value at progress 0..1 (before easing) without running.
  void Sample(float factor);

  // Progress 0..1 and the current direction.
  float factor() const { return factor_; }
  bool forward() const { return direction_ > 0.0f; }

  void Update() override;

  // Calls `call` after `seconds`, of real time when `unscaled`, else of game time.
  static TweenHandle DelayedCall(float seconds, std::function<void()> call, bool unscaled = true);
  // Runs `update` every frame with a value going from `from` to `to` over `duration` seconds.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> update,
                           bool unscaled = false, TweenEasing easing = TweenEasing::Linear);

  float duration = 1.0f;
  float delay = 0.0f;
  bool ignoreTimeScale = false;
  TweenStyle style = TweenStyle::Once;
  TweenEasing easing = TweenEasing::Linear;
  SceneEvent onFinished;

 protected:
  // Shows the value at eased progress t (0 = from, 1 = to).
  virtual void Apply(float /*t*/) {}

 private:
  void Advance(float seconds);
  void Finish();

  float factor_ = 0.0f;
  float direction_ = 1.0f;
  float delayLeft_ = 0.0f;
  bool started_ = false;
};

template <>
struct EnumNames<TweenStyle> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

template <>
struct EnumNames<TweenEasing> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
