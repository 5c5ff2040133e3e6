#pragma once
// The run controller: one play of one map by the chosen stick man on the
// chosen vehicle (or on foot), from set-up to the end panel, and the
// unattended showcase behind the main menu. Stick men, vehicles and hazards
// reach it through RunEvents; the screens above it through MenuLink.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "ragdoll/RunEvents.h"

namespace bf {

class AudioSource;
class Camera;
class CameraFl;
class ForceBar;
class Label;
class Map;
class BasicMenuLink;
class MenuLink;
class PropHolder;
class StickMan;
class Tween;
class Vehicle;

// What the end panel shows and credits, taken when the tally starts, so a
// reset during the tally cannot lose or change the finished run's coins.
struct RunResult {
  int score = 0;
  std::array<int, kScoreKindCount> scores{};
  float airTime = 0.0f;
  float flipScore = 0.0f;
  int boneBreaks = 0;
  bool hasVehicle = false;
  int vehicleBreaks = 0;
  int coins = 0;
  bool credited = false;
};

class GamePlayCTL : public Component, public RunEvents {
 public:
  GamePlayCTL();
  ~GamePlayCTL() override;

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
  void ReplayGame();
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

  // Showcase.
  void AnimShowMainMenu();
  void ChangeSlowTime() override;

  // RunEvents.
  bool IsShowcase() const override { return _IsAnimMainMenuIsPlay; }
  bool IsStartGame() const override { return _IsStartGame; }
  void AddScore(int amount, ScoreEnum type, const Object* source) override;
  void StickManAtRest(const StickMan& source) override;
  void StickManMoving(const StickMan& source) override;
  void EnableEject(bool enable) override;
  StickMan* CurrentStickMan() const override { return _StickManCurrent.Get(); }
  int VehicleMission() const override { return _VehicleMisison; }
  void SetVehicleMission(int speed) override { _VehicleMisison = speed; }

  // The screens above the run; none restores the built-in least behaviour.
  void SetMenuLink(MenuLink* link);
  MenuLink& menu() const { return *menu_; }

  static Ref<GamePlayCTL> _instance;

  // Templates and copies.
  std::vector<TemplateRef> _StickManTemplates;
  Ref<StickMan> _StickManCurrent;
  std::vector<TemplateRef> _VehiclesTemplates;
  Ref<Vehicle> _CurrentVehicle;
  Ref<ForceBar> _forceBar;
  Ref<CameraFl> _CameraFl;
  Ref<GameObject> _ParentInstantiate;
  Ref<Map> MapCurrent;
  bool _isTestMap = false;
  std::vector<Ref<PropHolder>> _PropHolder;
  TemplateRef _QuadTemplate;
  Ref<AudioSource> _AudioSourceGameNen;
  std::vector<AudioClip> _ListNhacNen;
  AudioClip _nhacNenNoel;
  Ref<GameObject> _ParticleMng;
  Ref<AudioSource> _SoundClick;  // the buttons' click until the menus bring their own

  // Run state.
  bool isUI = true;
  bool _isClick = false;
  bool _IsStartGame = false;
  bool isJump = false;
  bool _IsComplete = false;
  int _idStringPose = 0;
  std::string _NameVehicle;
  int numPose = 0;
  int Score = 0;
  std::array<int, kScoreKindCount> AllScores{};
  int _VehicleMisison = 0;
  RoutineHandle _CoroCountDown;
  RoutineHandle _CoroSlowTime;
  RoutineHandle _CoroTally;
  RunResult _LastRun;  // the run the end panel is about
  int _CountRate = 0;
  int countSuggestEndGame = 0;
  int countSuggestBackMenu = 0;
  bool _IsAnimMainMenuIsPlay = false;

  // Widgets of the run screen.
  Ref<GameObject> _ButtonStart;
  Ref<GameObject> _ButtonLeft;
  Ref<GameObject> _ButtonEject;
  Ref<GameObject> _ButtonProp;
  Ref<GameObject> _ButtonPropDone;
  Ref<GameObject> _PnlVehicle;
  Ref<GameObject> _PnlStickShop;
  Ref<GameObject> _PnlProp;
  Ref<GameObject> _PnlEndGame;
  Ref<Label> _TxtScore;
  Ref<Label> _TxtBestScore;
  Ref<Label> _TxtCountDown;
  Ref<Tween> _tweenScaleCountDown;
  Ref<Tween> _tweenPositionCountDown;
  Ref<GameObject> _pnlScore;
  Ref<GameObject> _BtnWatchCoins;
  Ref<GameObject> _BtnSetting;
  Ref<GameObject> BtnReplay;
  Ref<GameObject> _BtnBackToMenu;
  Ref<GameObject> _BtnX2CoinEndGame;
  Ref<GameObject> _BtnGet1000Coin;

  // End panel rows.
  Ref<Label> _TxtDmgScore;
  Ref<Label> _TxtAirTimeScore;
  Ref<Label> _TxtFlipScore;
  Ref<Label> _TxtBoneBreakingScore;
  Ref<Label> _TxtVehicleBreakingScore;
  Ref<Label> _TxtCoinEarns;
  Ref<Label> _TxtTotalScore;
  Ref<Label> _TxtCoin;
  std::vector<Ref<Tween>> _TweenTxtDmgScore;
  std::vector<Ref<Tween>> _TweenTxtAirTimeScore;
  std::vector<Ref<Tween>> _TweenFlipScore;
  std::vector<Ref<Tween>> _TweenTxtBoneBreakingScore;
  std::vector<Ref<Tween>> _TweenVehicleBreakingScore;
  std::vector<Ref<Tween>> _TweenTxtCoinEard;
  Ref<GameObject> _GridEndGameTxt;
  Ref<GameObject> _GridButtonBottom;
  Ref<Tween> _TweenScale;
  Ref<Transform> _TranSinhTien;

  // Prop placement.
  Ref<Tween> _tweenPositionCamera;
  Ref<PropHolder> _PropCurrent;
  float _CameraPropOrthoSizeOld = 0.0f;
  float _CamFiedOfViewOld = 0.0f;
  Ref<Camera> cameraUI;
  Ref<Camera> _1;
  Ref<Camera> _2;

  // Showcase.
  Ref<StickMan> _StickManMainMenu;
  Ref<Vehicle> _CurrentVehicleMainMenu;
  Ref<GameObject> _PropNowAnimMainMenu;
  std::vector<Ref<GameObject>> _MapAnim;
  std::vector<TemplateRef> _PropAnimTemplates;
  Ref<Transform> ParentAnim;

 private:
  // The stick man template whose ID is the profile's current stick man.
  TemplateRef CurrentStickManTemplate() const;
  StickMan* CreateStickMan(Transform* parent);
  void _InstanceVehicle(int id, bool anim);
  void ApplyPose(int index);
  void CreateBackgroundQuads(const Vec3& center, const Vec3& zone);
  void WriteScoreLabel();
  void HandleKeys();
  void AfterReplay(bool trial);
  void CreditRun();
  void SlideIn(const std::vector<Ref<Tween>>& row);
  Routine HideParticlesBriefly();
  Routine _CountDown();
  Routine Tally();
  Routine LerpAtoB(float a, float b, float duration, float fiedCamA, float fiedCamB);
  Routine TimeChange();
  Routine ShowcaseLaunch(int mapIndex);

  std::unique_ptr<BasicMenuLink> ownMenu_;
  MenuLink* menu_ = nullptr;
};

}  // namespace bf
