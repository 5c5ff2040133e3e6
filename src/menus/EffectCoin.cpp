/*
 * Flies one pooled coin to its destination, either along an arc that a routine computes frame by
 * frame or in a straight line driven by tweens. Both ways end by asking the coin display for its
 * arrival burst and by switching the object off, which is what frees the coin for the next flight.
 */
#include "menus/EffectCoin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/PlayerSwitches.h"
#include "menus/CoinDisplay.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {
using E = EffectCoin;
using S = EffectCoin::Settings;
const bool kRegistered = ComponentRegistrar<E>("EffectCoin")
                             .Field("_TweenPosition", &E::settings, &S::_TweenPosition)
                             .Field("tweenScale", &E::settings, &S::tweenScale)
                             .Field("_AudioCoin", &E::settings, &S::_AudioCoin)
                             .Field("_SpriteCoin", &E::settings, &S::_SpriteCoin)
                             .Method("EndTween", &E::EndTween)
                             .Register();

// The arc leans left and down from the straight line by these shares of its height.
constexpr float kArcSideways = -1.5f;
constexpr float kArcDown = -2.0f;
}  // namespace

void EffectCoin::Jump(const Vec3& dest, float maxHeight, float time) {
  // An earlier flight is stopped first, or two routines would move the same coin and both advance
  // JumpProgress.
  StopRoutine(activeJumpRoutine);
  JumpProgress = 0.0f;
  gameObject().SetActive(true);
  activeJumpRoutine = StartRoutine(JumpFlight(transform().localPosition(), dest, maxHeight, time));
}

Routine EffectCoin::JumpFlight(Vec3 from, Vec3 dest, float maxHeight, float time) {
  for (;;) {
    co_await NextFrame();
    // A time of zero or less adds 2, which ends the flight on its first frame and avoids a
    // division by zero. Unscaled time keeps the coin moving while the game is slowed or paused.
    JumpProgress += time > 0.0f ? Time::unscaledDeltaTime() / time : 2.0f;
    if (JumpProgress > 1.0f) break;
    // The sine is 0 at both ends and 1 halfway. With maxHeight 200 the midpoint has h = 200, an
    // offset of -300 across and -400 down. A negative maxHeight is clamped to 0 and gives a
    // straight flight.
    const float h = std::max(0.0f, maxHeight * std::sin(std::numbers::pi_v<float> * JumpProgress));
    const Vec3 along = glm::mix(from, dest, std::min(1.0f, JumpProgress));
    transform().SetLocalPosition(along + Vec3(kArcSideways * h, kArcDown * h, 0.0f));
  }
  // The loop ends without placing the coin for the last step, so it is put exactly on the
  // destination here.
  transform().SetLocalPosition(dest);
  PlayArrival();
  gameObject().SetActive(false);  // back to the pool; this ends the routine too
}

void EffectCoin::EffectCoinMove(const Vec3& EndPosi) {
  // EndTween hides the sprite at the end of a flight, so a reused coin has to show it again.
  Show(settings._SpriteCoin, true);
  gameObject().SetActive(true);
  if (TweenPosition* move = settings._TweenPosition.Get()) {
    // The flight starts from where the coin is now, so the caller must place it first.
    move->from = transform().localPosition();
    move->to = Vec3(EndPosi.x, EndPosi.y, 0.0f);
    move->Replay();
  }
  if (TweenScale* grow = settings.tweenScale.Get()) grow->Replay();
}

void EffectCoin::EndTween() {
  if (AudioSource* sound = settings._AudioCoin.Get(); sound && SoundEnabled()) sound->PlayOneShot(sound->clip);
  // Only the sprite is hidden at first. The object stays active until Recycle, so the sound can
  // play on and TakeCoin does not hand the coin out early.
  Show(settings._SpriteCoin, false);
  Invoke("Recycle", Time::timeScale(), [this] { gameObject().SetActive(false); });
  PlayArrival();
}

void EffectCoin::PlayArrival() const {
  if (MainMenuCTL* menu = MainMenu(world())) {
    if (CoinDisplay* coins = menu->settings._Coins.Get()) coins->PlayArrival();
  }
}

}  // namespace bf
