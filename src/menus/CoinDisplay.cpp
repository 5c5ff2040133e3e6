/*
 * Changes the coin balance and plays everything that shows the change. SetCoin stores the new
 * balance at once and then starts a routine that counts the labels towards it, so the animation
 * never decides how many coins the player has. The pop-up and the flights are separate routines
 * that change no balance. Both take their coins from one pool, in which an inactive object counts
 * as free, and send them to the position of the coin icon.
 */
#include "menus/CoinDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "menus/EffectCoin.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using C = CoinDisplay;
using S = CoinDisplay::Settings;
const bool kRegistered = ComponentRegistrar<C>("CoinDisplay")
                             .Field("_LabelListCoin", &C::settings, &S::_LabelListCoin)
                             .Field("_tranSpriteCoin", &C::settings, &S::_tranSpriteCoin)
                             .Field("_PnlCoin", &C::settings, &S::_PnlCoin)
                             .Field("_TxtNumCoin", &C::settings, &S::_TxtNumCoin)
                             .Field("_EffectCoinTemplate", &C::settings, &S::_EffectCoinTemplate)
                             .Field("_ParentSinhCoinEffect", &C::settings, &S::_ParentSinhCoinEffect)
                             .Field("_ListEffectCoin", &C::settings, &S::_ListEffectCoin)
                             .Field("_EffectTakeCoin", &C::settings, &S::_EffectTakeCoin)
                             .Register();

constexpr std::uint32_t kLooksSalt = 0xC0115u;
constexpr float kTickSeconds = 0.05f;
constexpr int kLabelTicks = 10;  // half a second of counting
constexpr int kPopUpTicks = 20;  // a second of counting
constexpr int kCoinsPerFlight = 5;
constexpr float kPopUpHoldSeconds = 1.5f;
constexpr float kPopUpSpread = 0.5f;  // coins start within this far of the world origin
constexpr float kPopUpPlaceSeconds = 0.01f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kPopUpArcHeight = 200.0f;
constexpr float kTallyArcHeight = 200.0f;  // drawn from -this to +this
constexpr float kTallyCoinScale = 0.7f;
constexpr float kTallyGapSeconds = 0.1f;   // times the time scale
constexpr float kZoneGapSeconds = 0.05f;   // times the time scale

// |amount| / 10, and 1 for small amounts: a tenth per tick.
int TenthStep(int amount) { return std::abs(amount) > 10 ? std::abs(amount) / 10 : 1; }

}  // namespace

void CoinDisplay::Awake() {
  // The pool starts as a copy of the scene's coins. TakeCoin adds to the copy, and the settings
  // stay as they were loaded.
  pool_ = settings._ListEffectCoin;
  // The salt gives this stream a different seed from one that uses the plain world seed, while the
  // same world seed still gives the same scatter.
  looks_.Seed(world().seed() ^ kLooksSalt);
}

void CoinDisplay::SetCoin(int coin, float delay) {
  Func* profile = Profile(world());
  if (!profile) {
    log::Warn("coins: no profile, {} coins not credited", -coin);
    return;
  }
  const float old = profile->Coin();
  const float next = old - static_cast<float>(coin);
  // With 30 coins, SetCoin(50) gives -20 and stores 0; with 9999990, SetCoin(-20) gives 10000010
  // and stores 9999999. Whole numbers below 16777216 are exact in a float, so balances in the
  // allowed range lose nothing.
  if (next < 0.0f || next > static_cast<float>(kMaxCoins)) {
    profile->SetCoin(next < 0.0f ? 0.0f : static_cast<float>(kMaxCoins));
    return;
  }
  // The balance is stored before the routine starts, so a count that is delayed or cut short costs
  // no coins.
  profile->SetCoin(next);
  StartRoutine(AnimateLabels(coin, static_cast<int>(old), delay));
}

void CoinDisplay::WriteLabels(long long shown) {
  const std::string text = std::to_string(shown);
  for (const Ref<Label>& label : settings._LabelListCoin) {
    if (Label* l = label.Get()) l->SetText(text);
  }
}

Routine CoinDisplay::AnimateLabels(int coin, int old, float delay) {
  co_await WaitRealSeconds(delay);
  long long shown = old;
  // From 1000 with `coin` 257 the step is 25, so ten ticks count down to 750. The remainder lost
  // in the division is made up by the last write, which shows 743.
  const int step = TenthStep(coin);
  for (int tick = 0; tick < kLabelTicks && coin != 0; ++tick) {
    co_await WaitRealSeconds(kTickSeconds);
    shown += coin < 0 ? step : -step;
    WriteLabels(shown);
  }
  // The balance is read again instead of being worked out from `old`, so a change made by another
  // SetCoin during the count is shown too.
  if (const Func* profile = Profile(world())) WriteLabels(static_cast<long long>(profile->Coin()));
}

void CoinDisplay::SetLabelCoinsActive(bool value) {
  for (const Ref<Label>& label : settings._LabelListCoin) {
    if (Label* l = label.Get()) l->gameObject().SetActive(value);
  }
  if (Transform* icon = settings._tranSpriteCoin.Get()) icon->gameObject().SetActive(value);
}

void CoinDisplay::ShowPnlCoin(int textCoin) { StartRoutine(PopUp(textCoin)); }

Routine CoinDisplay::PopUp(int textCoin) {
  Show(settings._PnlCoin, true);
  Label* amount = settings._TxtNumCoin.Get();
  TweenScale* pulse = amount ? amount->GetComponent<TweenScale>() : nullptr;
  if (amount) {
    amount->gameObject().SetActive(true);
    amount->SetText("+0");
  }
  // For 1000 the step is 100 and each tick adds 49, so twenty ticks reach 980. For 5 the step is
  // 1, the formula gives -1 and is raised to 1, and the count stops at 5 after five ticks.
  const int step = TenthStep(textCoin);
  // Half a tenth less one per tick, at least one, never past the amount.
  const int perTick = std::max(1, step / 2 - 1);
  if (pulse) {
    pulse->Replay();
    pulse->SetEnabled(false);  // at its start, played once the count is done
  }
  log::Debug("tienccongthemtungdot {}", step);
  int shown = 0;
  for (int tick = 0; tick < kPopUpTicks && textCoin != 0; ++tick) {
    co_await WaitRealSeconds(kTickSeconds);
    shown = textCoin > 0 ? std::min(shown + perTick, textCoin) : std::max(shown - perTick, textCoin);
    if (Label* l = settings._TxtNumCoin.Get()) l->SetText(fmt::format("+{}", shown));
  }
  if (pulse) pulse->PlayForward();
  // Larger amounts are still short of the total when the ticks run out, so the exact figure is
  // written here.
  if (Label* l = settings._TxtNumCoin.Get()) l->SetText(fmt::format("+{}", textCoin));
  co_await WaitRealSeconds(kPopUpHoldSeconds);

  if (Label* l = settings._TxtNumCoin.Get()) l->gameObject().SetActive(false);
  // Coins are placed first and launched in a second loop. Waits lie between the two, so the list
  // holds Refs, and each is resolved again just before its launch.
  std::vector<Ref<EffectCoin>> flying;
  for (int i = 0; i < kCoinsPerFlight; ++i) {
    if (EffectCoin* coin = TakeCoin()) {
      coin->transform().SetPosition({looks_.Range(-kPopUpSpread, kPopUpSpread), looks_.Range(-kPopUpSpread, kPopUpSpread), 0.0f});
      // A pooled coin may still have the smaller scale that Flights gives it, so the full size is
      // set again.
      coin->transform().SetLocalScale(Vec3(1.0f));
      flying.emplace_back(coin);
    }
    co_await WaitRealSeconds(kPopUpPlaceSeconds);
  }
  for (const Ref<EffectCoin>& coin : flying) {
    co_await WaitRealSeconds(kTickSeconds);
    if (EffectCoin* c = coin.Get()) c->OnStart(Destination(), kFlightSeconds, kPopUpArcHeight);
  }
  // This hold of 1.5 seconds is longer than the 1 second given for a flight, so the last coin can
  // land before the panel closes.
  co_await WaitRealSeconds(kPopUpHoldSeconds);
  Show(settings._PnlCoin, false);
}

void CoinDisplay::SpawnEffectCoin(const Vec3& from, bool havezone, const Vec3& zone) {
  StartRoutine(Flights(from, havezone, zone));
}

// The vectors are taken by value because the routine outlives the call that starts it. References
// to the caller's arguments could dangle after the first wait.
Routine CoinDisplay::Flights(Vec3 from, bool havezone, Vec3 zone) {
  std::vector<Ref<EffectCoin>> batch;
  for (int i = 0; i < kCoinsPerFlight; ++i) {
    EffectCoin* coin = TakeCoin();
    // With a zone, coins are only placed in this loop and wait in `batch`; without one, each is
    // launched as soon as it is placed. For a zone 40 wide each offset is between -20 and 20, so
    // the fifth coin can be up to 100 from the start.
    if (havezone) {
      // The offsets add up from coin to coin, as a scatter along the way.
      from += Vec3(looks_.Range(-zone.x / 2.0f, zone.x / 2.0f), looks_.Range(-zone.y / 2.0f, zone.y / 2.0f), 0.0f);
      if (coin) batch.emplace_back(coin);
    }
    if (coin) {
      coin->transform().SetPosition({from.x, from.y, 0.0f});
      if (!havezone) {
        coin->transform().SetLocalScale({kTallyCoinScale, kTallyCoinScale, 1.0f});
        coin->OnStart(Destination(), kFlightSeconds, looks_.Range(-kTallyArcHeight, kTallyArcHeight));
      }
    }
    // The gap follows the time scale: 0.1 at normal speed, 0.05 at half speed. With a zone it is
    // 0, and the spacing comes from the launch loop below.
    co_await WaitSeconds(Time::timeScale() * (havezone ? 0.0f : kTallyGapSeconds));
  }
  for (const Ref<EffectCoin>& coin : batch) {
    co_await WaitSeconds(Time::timeScale() * kZoneGapSeconds);
    if (EffectCoin* c = coin.Get()) c->EffectCoinMove(Destination());
  }
}

EffectCoin* CoinDisplay::TakeCoin() {
  for (const Ref<EffectCoin>& coin : pool_) {
    // The coin is made active before it is returned, so the next call cannot hand out the same
    // one. It becomes free again when its flight switches it off.
    if (EffectCoin* c = coin.Get(); c && !c->gameObject().activeSelf()) {
      c->gameObject().SetActive(true);
      return c;
    }
  }
  GameObject* copy = world().Instantiate(settings._EffectCoinTemplate, settings._ParentSinhCoinEffect.Get());
  EffectCoin* coin = copy ? copy->GetComponent<EffectCoin>() : nullptr;
  if (!coin) {
    log::Error("coins: the flying coin template has no EffectCoin");
    return nullptr;
  }
  // The copy is switched on in case the template is kept inactive. It then joins the pool, which
  // grows to the largest number of coins in use at once.
  copy->SetActive(true);
  pool_.emplace_back(coin);
  return coin;
}

// This is a local position, and coins also fly in local coordinates, so the icon's parent and the
// coins' parent must share the same frame for them to land on the icon. Without an icon they fly
// to the local origin.
Vec3 CoinDisplay::Destination() const {
  const Transform* icon = settings._tranSpriteCoin.Get();
  return icon ? icon->localPosition() : Vec3(0.0f);
}

void CoinDisplay::PlayArrival() {
  if (ParticleSystem* burst = settings._EffectTakeCoin.Get()) burst->Play();
}

}  // namespace bf
