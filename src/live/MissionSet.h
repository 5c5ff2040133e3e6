#pragma once
// The one mission the player has at a time, kept in the save so it survives
// restarts: drawn from a fixed list, filled by every run's results, shown on a
// banner at the start of a run and on a bar of the end panel, and paid for
// with coins once met; the reward grows by 10 with every mission received, and
// a rewarded advert pays it once more.
//
// Found through its world: the run reaches it as RunMissions, body parts and
// vehicles as the world's MissionGoal, anything else as MissionSet.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "profile/GoalType.h"
#include "profile/MissionGoal.h"
#include "run/RunMissions.h"

namespace bf {

class Func;
class Label;
class Picture;
class Tween;

class MissionSet : public Component, public MissionGoal, public RunMissions {
 public:
  // The widgets of the banner and of the end panel's mission bar.
  struct Settings {
    Ref<Label> _TxtMission;           // the mission, on the end panel
    Ref<Label> _TxtMissionStartGame;  // the mission, on the banner
    Ref<Label> _TxtCount;             // progress/target, on the end panel
    Ref<Label> _TxtCountStartGame;    // progress/target, on the banner
    Ref<Label> _TxtRewardCoin;        // the reward, on the end panel
    Ref<Label> _TxtRewardCoinStartGame;
    Ref<Picture> _ImgFill;       // the end panel's bar
    Ref<Picture> _ImgFillStart;  // the banner's bar
    Ref<GameObject> BtnReceive;
    Ref<GameObject> BtnX2CoinCompleteMission;  // shown by scene data, hidden here
    Ref<Label> _TxtX2Coin;
    Ref<Tween> _PnlMissionStart;  // slides the banner in (forward) and out (reverse)
    Ref<GameObject> _PnlMissionEnd;  // the end panel's mission bar, up from a run's end to the next run
    Ref<Transform> _SpriteCoin;   // where the reward's coins fly from
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Draws a mission and stores it; the progress stays as stored.
  void CreateNewMission();
  void SetTxtMission(GoalType type, float CountNow, float EndCount);
  // Rewrites the texts in the language just chosen.
  void SetTextLanguagleMission();
  // The end panel's bar, then the receive button once the mission is met.
  void SetEndMission();
  // Pays a met mission's reward; a new mission is drawn a second later.
  void Receive();
  // After a rewarded advert, pays the reward just received once more.
  void ClickX2Coin();
  // For scene data: shows the x2 button (the receive button's press does).
  void ShowX2CoinButton();

  GoalType _MissionType = GoalType::Score;

  // RunMissions.
  void StartFillRun() override;
  void NewRun() override;
  void AddRunToMission(const RunResult& run) override;

  // MissionGoal: the stored mission.
  std::optional<GoalType> CurrentGoal() const override;
  float GoalValue() const override;
  std::string BonePart() const override;
  float Progress() const override;
  void AddProgress(float amount) override;

  // Progress has reached the target: the reward can be received.
  bool IsComplete() const;

 private:
  struct Bar;
  // Fills a bar from where it stands to progress/target over a second (the
  // end panel's FillRun, the banner's FillRunStartGame), then checks for a
  // met mission on the end panel or lets the banner go.
  Routine Fill(Bar bar);
  // The first frame's work, once: the stored mission, or a new one.
  void Load();
  // The stored mission, after first-frame checks: a damaged one is drawn again.
  void LoadStoredMission();
  // A met mission is kept, a partial at-once one starts again from 0.
  void DropPartialAtOnceProgress();
  bool AtOnce() const;
  float Target() const;
  int Reward() const;
  void SetProgress(float progress);
  Func* Profile() const;

  bool loaded_ = false;
  int x2Reward_ = 0;  // what the x2 button pays; 0 once paid
  RoutineHandle fillEnd_;
  RoutineHandle banner_;
};

}  // namespace bf
