#pragma once
// A run controller stand-in for tests below the run: it records what stick
// men, body parts, vehicles and hazards report, and answers their questions
// from plain fields. It offers itself as its world's RunEvents while it lives.
#include <vector>

#include "game/RunEvents.h"
#include "platform/core/World.h"

namespace bf::test {

class RunEventsStandIn final : public RunEvents {
 public:
  struct Score {
    int amount;
    ScoreEnum type;
    const Object* source;
  };

  explicit RunEventsStandIn(World& world) : world_(world) { world_.ProvideService<RunEvents>(this); }
  ~RunEventsStandIn() override { world_.WithdrawService<RunEvents>(this); }
  RunEventsStandIn(const RunEventsStandIn&) = delete;
  RunEventsStandIn& operator=(const RunEventsStandIn&) = delete;

  bool IsShowcase() const override { return showcase; }
  bool IsStartGame() const override { return started; }
  bool IsRunScreenShown() const override { return runScreen; }
  void AddScore(int amount, ScoreEnum type, const Object* source) override { scores.push_back({amount, type, source}); }
  void StickManAtRest(const StickMan&) override { ++restCalls; }
  void StickManMoving(const StickMan&) override { ++movingCalls; }
  void EnableEject(bool enable) override { ejectShown.push_back(enable); }
  void ChangeSlowTime() override { ++slowTimeCalls; }
  StickMan* CurrentStickMan() const override { return stickMan; }
  int VehicleMission() const override { return vehicleMission; }
  void SetVehicleMission(int speed) override { vehicleMission = speed; }
  void GetPosiSetProp(PropHolder& holder) override { picked.push_back(&holder); }

  // The amounts of one kind, in the order they came.
  std::vector<int> Of(ScoreEnum type) const {
    std::vector<int> out;
    for (const Score& s : scores) {
      if (s.type == type) out.push_back(s.amount);
    }
    return out;
  }

  // Answers.
  bool showcase = false;
  bool started = false;  // as the real run before its launch
  bool runScreen = false;
  StickMan* stickMan = nullptr;
  int vehicleMission = 0;
  // Records.
  std::vector<Score> scores;
  int restCalls = 0;
  int movingCalls = 0;
  int slowTimeCalls = 0;
  std::vector<bool> ejectShown;
  std::vector<PropHolder*> picked;

 private:
  World& world_;
};

}  // namespace bf::test
