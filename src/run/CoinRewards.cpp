/*
 * Turns each coin button into an advert request with a callback that pays later, when the reward
 * is earned. The callbacks are given the run at that moment instead of capturing it. Rewards go to
 * SetCoin as negative amounts, while the panel and the label get the positive number.
 */
#include "run/CoinRewards.h"

#include <fmt/format.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/RunTally.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<CoinRewards>("CoinRewards").Register();

constexpr int kRunCoinsFactor = 3;
constexpr int kFixedReward = 1000;
constexpr int kVideoRewardMin = 200;
constexpr int kVideoRewardMax = 1000;  // excluded
constexpr float kCoinLabelDelaySeconds = 4.5f;
constexpr float kWonCoinsShownSeconds = 1.0f;  // real time

}  // namespace

void CoinRewards::OnRewarded(std::function<void(GamePlayCTL&)> reward) {
  // The advert can outlast this component, so the callback holds a Ref and pays nothing once that
  // is empty.
  run().menu().RewardAds([self = Ref<CoinRewards>(this), reward = std::move(reward)] {
    if (CoinRewards* rewards = self.Get()) reward(rewards->run());
  });
}

void CoinRewards::Acknowledge() {
  run().menu().ClickButton();
  run().menu().CheckingDayPlaying();
}

void CoinRewards::X2Coin() {
  OnRewarded([](GamePlayCTL& run) {
    // Read when the reward arrives, from the last finished run: 40 coins there give 120 here.
    const int c = kRunCoinsFactor * run.tally().LastRun().coins;
    run.menu().SetCoin(-c, kCoinLabelDelaySeconds);
    Show(run.widgets._BtnX2CoinEndGame, false);
    Relayout(run.widgets._GridButtonBottom);
    run.menu().showPnlCoin(c);
  });
  // Stands outside the reward callback, so the click and the played day count even when the advert
  // earns nothing.
  Acknowledge();
}

void CoinRewards::Get100Coin() {
  OnRewarded([](GamePlayCTL& run) { run.menu().SetCoin(-kFixedReward, 0.0f); });
  // Hidden whether or not the advert is watched to its reward.
  Show(run().widgets._BtnGet1000Coin, false);
  Acknowledge();
}

void CoinRewards::WatchVideo() {
  OnRewarded([](GamePlayCTL& run) {
    const int c = Random::Range(kVideoRewardMin, kVideoRewardMax);
    run.menu().SetCoin(-c, kCoinLabelDelaySeconds);
    run.menu().showPnlCoin(c);
    if (Label* label = run.widgets._TxtCoin.Get()) {
      label->SetText(fmt::format("+{}", c));
      label->gameObject().SetActive(true);
      run.rewards().StartRoutine(run.rewards().HideWonCoins());
    }
  });
  Acknowledge();
}

Routine CoinRewards::HideWonCoins() {
  co_await WaitRealSeconds(kWonCoinsShownSeconds);
  if (Label* label = run().widgets._TxtCoin.Get()) label->gameObject().SetActive(false);
}

}  // namespace bf
