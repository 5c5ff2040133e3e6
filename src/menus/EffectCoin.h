#pragma once
// One flying coin of the coin display's pool: an arc flight (the coin
// pop-up, the run's tally) or a straight flight (missions) to the balance's
// coin icon, then back to the pool.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class AudioSource;
class TweenPosition;
class TweenScale;

class EffectCoin : public Component {
 public:
  struct Settings {
    Ref<TweenPosition> _TweenPosition;  // the straight flight; its end calls EndTween
    Ref<TweenScale> tweenScale;
    Ref<AudioSource> _AudioCoin;
    Ref<GameObject> _SpriteCoin;
  };

  // Arc flight to `dest` (local position) in `timeTween` seconds of real
  // time, bulging by up to `depth` units.
  void OnStart(const Vec3& dest, float timeTween, float depth) { Jump(dest, depth, timeTween); }
  void Jump(const Vec3& dest, float maxHeight, float time);
  // Straight flight to (EndPosi.x, EndPosi.y) with the position tween.
  void EffectCoinMove(const Vec3& EndPosi);
  // The straight flight has arrived.
  void EndTween();

  Settings settings;
  RoutineHandle activeJumpRoutine;
  float JumpProgress = 0.0f;  // 0 at the start of an arc, just over 1 on arrival

 private:
  Routine JumpFlight(Vec3 from, Vec3 dest, float maxHeight, float time);
  void PlayArrival() const;
};

}  // namespace bf
