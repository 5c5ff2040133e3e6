#pragma once
// A services bridge for tests: it remembers every advert asked for,
// closes interstitials at once, and earns the reward of a rewarded advert
// only while `rewardGranted` is set. Put it in the world before the scene,
// whose own bridge then gives way to it.
#include <string>
#include <vector>

#include "services/BridgeController.h"

namespace bf::test {

class StandInBridge final : public BridgeController {
 public:
  void ShowInterstitial(const std::string& placement, std::function<void()> onClosed, bool) override {
    interstitials.push_back(placement);
    if (onClosed) onClosed();
  }
  void ShowRewarded(const std::string&, std::function<void()> onRewarded, std::function<void()>) override {
    ++rewardRequests;
    if (rewardGranted && onRewarded) onRewarded();
  }
  bool IsRewardReady() const override { return rewardGranted; }

  std::vector<std::string> interstitials;
  int rewardRequests = 0;
  bool rewardGranted = false;
};

}  // namespace bf::test
