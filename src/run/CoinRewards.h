#pragma once
// Coins for watching a rewarded advert: three times the finished run's coins
// on the end panel, 1000 coins, or a random 200 to 999 from the run screen.
// Nothing is credited unless the advert is watched to its reward.
#include <functional>

#include "run/RunPart.h"

namespace bf {

class CoinRewards : public RunPart {
 public:
  void X2Coin();
  void Get100Coin();
  void WatchVideo();

 private:
  // Requests a rewarded advert; `reward` runs only once it is earned.
  void OnRewarded(std::function<void(GamePlayCTL&)> reward);
  // The click sound, and the day counts as played.
  void Acknowledge();
  Routine HideWonCoins();
};

}  // namespace bf
