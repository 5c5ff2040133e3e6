/*
 * Takes the place of the run controller: tests set the public flags to choose the run's state and
 * read the counters and lists to see what was reported. It installs itself as the RunEvents
 * instance while it lives.
 */
#pragma once
// A run controller stand-in: records what the stick man and its parts report.
#include <vector>

#include "game/RunEvents.h"

namespace bf::test {

class RunEventsStandIn : public RunEvents {
 public:
  struct Score {
    int amount;
    ScoreEnum type;
  };

  RunEventsStandIn() { RunEvents::SetInstance(this); }
  // Clears the instance whoever holds it, so with two alive at once, the first to go would leave
  // the other uninstalled.
  ~RunEventsStandIn() override { RunEvents::SetInstance(nullptr); }

  bool IsShowcase() const override { return showcase; }
  bool IsStartGame() const override { return started; }
  // The object that earned the score is not kept; only amount and kind can be checked.
  void AddScore(int amount, ScoreEnum type, const Object*) override { scores.push_back({amount, type}); }
  void StickManAtRest(const StickMan&) override { ++restCalls; }
  void StickManMoving(const StickMan&) override { ++movingCalls; }
  void EnableEject(bool enable) override { ejectShown.push_back(enable); }
  void ChangeSlowTime() override { ++slowTimeCalls; }
  StickMan* CurrentStickMan() const override { return nullptr; }
  int VehicleMission() const override { return 0; }
  void SetVehicleMission(int) override {}
  void GetPosiSetProp(PropHolder&) override {}

  // The amounts of one kind, in the order they came.
  std::vector<int> Of(ScoreEnum type) const {
    std::vector<int> out;
    for (const Score& s : scores) {
      if (s.type == type) out.push_back(s.amount);
    }
    return out;
  }

  bool showcase = false;
  // The run counts as started unless a test says otherwise.
  bool started = true;
  std::vector<Score> scores;
  int restCalls = 0;
  int movingCalls = 0;
  int slowTimeCalls = 0;
  std::vector<bool> ejectShown;
};

}  // namespace bf::test
