#pragma once
// The run controller: one play of one map by the chosen stick man on the
// chosen vehicle (or on foot), from set-up to the end panel, and the
// unattended showcase behind the main menu. Scene data and the screens call
// it by these names; each job is done by a part beside it on the same node:
//
//   RunLifecycle   set-up, launch, eject, reset and replay, the keys
//   RunRiders      the stick man and vehicle copies, the pose, their panels
//   EndCountdown   3-2-1 once the body rests, then the end panel
//   RunScore       the points of the run and the map's best score
//   RunTally       the end panel's count-up into coins
//   CoinRewards    coins for rewarded adverts
//   PropPlacement  props on the map's prop places before a launch
//   MenuShowcase   the scene behind the main menu and its freeze-frame
//   RunBackground  the background quads of a map
//   RunMusic       the background music
//
// Every map session is recorded (RunRecorder): each run that ends is kept as
// a replay that plays it again exactly.
//
// Stick men, vehicles and hazards reach it through RunEvents; the screens
// above it through MenuLink; everything finds it as a service of its world.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/RunEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "run/MenuLink.h"
#include "run/RunRecorder.h"
#include "run/RunWidgets.h"

namespace bf {

class AudioSource;
class BridgeController;
class CameraFl;
class CoinRewards;
class EndCountdown;
class ForceBar;
class Func;
class Map;
class MenuShowcase;
class PropHolder;
class PropPlacement;
class RunBackground;
class RunLifecycle;
class RunMusic;
class RunRiders;
class RunScore;
class RunTally;
class Vehicle;
struct RunResult;

class GamePlayCTL : public Component, public RunEvents {
 public:
  // The scene objects every part of a run works with.
  struct Settings {
    Ref<CameraFl> _CameraFl;
    Ref<GameObject> _ParentInstantiate;  // parent of the run's copies; hidden behind the end panel
  };
  Settings settings;
  RunWidgets widgets;

  GamePlayCTL();
  ~GamePlayCTL() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Run lifecycle.
  void PlaySoundNhacNen(bool active, bool setting);
  void StartGame();
  void _CreMap(const TemplateRef& map, bool istestmap);
  void ResetGame(bool reset);
  void InstantiateStick();
  void SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset);
  void _NextPos();
  void _PrePos();
  void ClickForce();
  void UnClick();
  void Eject();
  void _End();
  void StopEnd();
  // Leaving for the menu: the run stops where it is and nothing of it may
  // finish, score or pay out later (a tally under way pays now).
  void AbandonRun();
  // One more return to the map screen; true when a map suggestion is due,
  // and then both suggestion counts start again.
  bool CountReturnToMenu();
  // The suggestion panel's postpone button: both counts start again.
  void ResetSuggestionCounts();
  void ReplayGame();
  // The reset a request (`replayButton` false: the force button after a
  // launch; true: the end panel's replay button) asked for, once its advert closed.
  void ResetAfterAdvert(bool replayButton);
  // A replay makes each reset when its recording says: requests then ask no advert and reset nothing.
  void SetResetsFromRecording(bool fromRecording) { resetsFromRecording_ = fromRecording; }
  bool ResetsFromRecording() const { return resetsFromRecording_; }
  void ShowPnlVehicle();
  void ShowStickShop();
  void LaterRate();
  void RecycleQuad();

  // Scoring and the end panel.
  void AddScore(int amount, ScoreEnum type);
  void SetScoreEndGame();
  void CountText();
  void X2Coin();
  void Get100Coin();
  void WatchVideo();

  // Prop placement.
  void ClickPropBt();
  void GetPosiSetProp(PropHolder& holder) override;
  void _CrePop(const TemplateRef& prop);
  void UnActivePnlProp();
  void DoneProp();
  bool CheckClickUi() const;

  // Replays.
  // The run ended ("complete", or "timeout" when a driver cut it off): its
  // recording is kept, in the data folder's replays/ when the world has one.
  void KeepReplay(const std::string& ended);
  // The recording of the run that ended last, and its file when one was written.
  const std::optional<RunRecording>& LastReplay() const { return lastReplay_; }
  const std::optional<std::filesystem::path>& LastReplayFile() const { return lastReplayFile_; }
  // The end panel's "Watch replay": the last run played again by the world's ReplayWatcher.
  void WatchReplay();
  bool CanWatchReplay() const;

  // Showcase.
  void AnimShowMainMenu();
  void ChangeSlowTime() override;

  // RunEvents.
  bool IsShowcase() const override;
  bool IsStartGame() const override;
  bool IsRunScreenShown() const override;
  void AddScore(int amount, ScoreEnum type, const Object* source) override;
  void StickManAtRest(const StickMan& source) override;
  void StickManMoving(const StickMan& source) override;
  void EnableEject(bool enable) override;
  StickMan* CurrentStickMan() const override;
  int VehicleMission() const override;
  void SetVehicleMission(int speed) override;

  // What the run is at, for the screens, the simulator and tests.
  Vehicle* CurrentVehicle() const;
  Map* MapCurrent() const;
  const std::vector<Ref<PropHolder>>& PropHolders() const;
  bool IsTestMap() const;
  bool IsLaunched() const;  // the force button was released in this run
  bool IsCountingDown() const;
  bool IsComplete() const;  // the end panel is up
  bool IsTallyCounting() const;
  int Score() const;
  const std::array<int, kScoreKindCount>& AllScores() const;
  // The finished run the end panel is about.
  const RunResult& LastRun() const;
  int numPose() const;
  // The pose list of the chosen vehicle.
  std::vector<std::string> Poses() const;
  ForceBar* forceBar() const;
  Transform* RunParent() const;

  bool IsLeftRun() const;  // left for the menu, until the next run starts
  int countSuggestEndGame() const;
  int countSuggestBackMenu() const;

  // The screens above the run (its world's MenuLink service).
  MenuLink& menu() const { return *menu_; }
  Func* profile() const;
  BridgeController* bridge() const;

  // The parts, for one another.
  RunRiders& riders() const { return *riders_; }
  EndCountdown& countdown() const { return *countdown_; }
  RunScore& scoring() const { return *score_; }
  RunTally& tally() const { return *tally_; }
  CoinRewards& rewards() const { return *rewards_; }
  MenuShowcase& showcase() const { return *showcase_; }
  RunBackground& background() const { return *background_; }
  RunMusic& music() const { return *music_; }

 private:
  // The part beside this one, or a stand-in with default settings (logged)
  // when scene data left it out.
  template <class Part>
  Part* AttachPart(const char* typeName);

  void Record(ReplayAction action, int id = 0, int flag = 0, std::string name = {}, int best = 0);

  MenuLinkHandle menu_{*this};
  RunLifecycle* lifecycle_ = nullptr;
  RunRiders* riders_ = nullptr;
  EndCountdown* countdown_ = nullptr;
  RunScore* score_ = nullptr;
  RunTally* tally_ = nullptr;
  CoinRewards* rewards_ = nullptr;
  PropPlacement* placement_ = nullptr;
  MenuShowcase* showcase_ = nullptr;
  RunBackground* background_ = nullptr;
  RunMusic* music_ = nullptr;
  RunRecorder recorder_;
  std::optional<RunRecording> lastReplay_;
  std::optional<std::filesystem::path> lastReplayFile_;
  bool resetsFromRecording_ = false;
};

}  // namespace bf
