/*
 * Moves a progress factor between 0 and 1 and hands its eased value to the virtual Apply, which
 * derived tweens turn into something visible. Update passes the frame's time to Advance, which
 * uses up the delay, moves the factor along the current direction and settles it by the style.
 * Delayed calls and value tweens go another way: they queue a job with the current world's runner
 * and return a handle that holds it only weakly.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenRunner.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Tween>("Tween")
                             .Field("duration", &Tween::duration)
                             .Field("delay", &Tween::delay)
                             .Field("ignoreTimeScale", &Tween::ignoreTimeScale)
                             .Field("style", &Tween::style)
                             .Field("easing", &Tween::easing)
                             .Field("onFinished", &Tween::onFinished)
                             .Method("PlayForward", &Tween::PlayForward)
                             .Method("PlayReverse", &Tween::PlayReverse)
                             .Method("ResetToBeginning", &Tween::ResetToBeginning)
                             .Register();
}  // namespace

// Same order as the enum, because Value() turns an index in this list straight into the
// enumerator.
const std::vector<const char*>& EnumNames<TweenStyle>::Names() {
  static const std::vector<const char*> names{"Once", "Loop", "PingPong"};
  return names;
}

const std::vector<const char*>& EnumNames<TweenEasing>::Names() {
  static const std::vector<const char*> names{"Linear", "EaseIn", "EaseOut", "EaseInOut"};
  return names;
}

float Ease(TweenEasing easing, float t) {
  t = Clamp01(t);
  switch (easing) {
    case TweenEasing::Linear:
      return t;
    case TweenEasing::EaseIn:
      // A quarter of a cosine wave: halfway through, EaseIn has reached about 0.29 and EaseOut
      // about 0.71.
      return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
    case TweenEasing::EaseOut:
      return std::sin(t * std::numbers::pi_v<float> * 0.5f);
    case TweenEasing::EaseInOut:
      return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
  }
  return t;
}

void TweenHandle::Kill() {
  // Only marks the job; the runner drops it at the end of its pass. If the job is already gone,
  // nothing happens.
  if (auto job = job_.lock()) job->done = true;
}

bool TweenHandle::IsActive() const {
  auto job = job_.lock();
  return job && !job->done;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  // Once the runner has dropped the job, the call is discarded without ever running.
  if (auto job = job_.lock()) job->onComplete.push_back(std::move(call));
  return *this;
}

void Tween::Play(bool forward) {
  // Progress and delay state stay untouched, so turning round at 0.3 runs back from 0.3, without a
  // new delay once the tween has started.
  direction_ = forward ? 1.0f : -1.0f;
  SetEnabled(true);
}

void Tween::Replay(bool forward) {
  Play(forward);  // the direction first: the reset goes to that direction's start
  ResetToBeginning();
}

void Tween::ResetToBeginning() {
  // Makes the next Advance load the delay afresh.
  started_ = false;
  factor_ = forward() ? 0.0f : 1.0f;
  Apply(Ease(easing, factor_));
}

void Tween::Sample(float factor) {
  // The direction and the delay are kept, so a later play goes on from this factor.
  factor_ = Clamp01(factor);
  Apply(Ease(easing, factor_));
}

void Tween::Update() { Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Tween::Advance(float seconds) {
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0.0f) return;
    // With 0.1 s of delay left and a frame of 0.25 s, delayLeft_ becomes -0.15 and the tween moves
    // by 0.15 s.
    seconds = -delayLeft_;  // the part of the frame after the delay
    delayLeft_ = 0.0f;
  }
  // A tween without duration jumps to its end.
  factor_ += duration > 0.0f ? direction_ * seconds / duration : direction_;
  switch (style) {
    case TweenStyle::Once:
      if (forward() ? factor_ >= 1.0f : factor_ <= 0.0f) {
        factor_ = Clamp01(factor_);
        // The end value is shown before Finish, so listeners find it in place.
        Apply(Ease(easing, factor_));
        Finish();
        return;
      }
      break;
    case TweenStyle::Loop:
      // Wraps both ways: 1.25 becomes 0.25, and -0.25 in reverse becomes 0.75.
      factor_ -= std::floor(factor_);
      break;
    case TweenStyle::PingPong:
      // Reflects until back in range, turning at each end: 1.3 becomes 0.7 with one turn, 2.5 goes
      // over -0.5 to 0.5 with two.
      while (factor_ > 1.0f || factor_ < 0.0f) {
        factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
        direction_ = -direction_;
      }
      break;
  }
  Apply(Ease(easing, factor_));
}

void Tween::Finish() {
  // Off first, so that an on-finished call may play it again.
  SetEnabled(false);
  onFinished.Invoke();
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> call, bool unscaled) {
  // A job without an update function: it only counts time, then runs its completion call.
  TweenJob job;
  job.duration = seconds;
  job.unscaled = unscaled;
  job.onComplete.push_back(std::move(call));
  return TweenHandle(TweenRunner::Of(World::Current()).Add(std::move(job)));
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> update, bool unscaled,
                         TweenEasing easing) {
  TweenJob job;
  job.from = from;
  job.to = to;
  job.duration = duration;
  job.unscaled = unscaled;
  job.easing = easing;
  job.update = std::move(update);
  return TweenHandle(TweenRunner::Of(World::Current()).Add(std::move(job)));
}

}  // namespace bf
