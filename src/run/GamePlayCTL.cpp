#include "run/GamePlayCTL.h"
#include "run/ShowWidget.h"

#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "localization/GameLanguage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "ragdoll/ParticlesManager.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/ForceBar.h"
#include "run/MenuLink.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

Ref<GamePlayCTL> GamePlayCTL::_instance;

namespace {

// One physics step every 1/60 s, the value the engine stores for it.
constexpr float kPhysicsStep = 0.016666668f;
constexpr float kRunOrthoSize = 8.0f;
constexpr const char* kStandingPose = "1_Stand_NoVehicleNeck";

int StickManId(const TemplateRef& stickMan) {
  GameObject* root = stickMan.Root();
  const StickMan* man = root ? root->GetComponent<StickMan>() : nullptr;
  return man ? man->ID : -1;
}

int VehicleId(const TemplateRef& vehicle) {
  GameObject* root = vehicle.Root();
  const Vehicle* car = root ? root->GetComponent<Vehicle>() : nullptr;
  return car ? car->ID : -1;
}

Func* Profile() { return Func::_instance.Get(); }

}  // namespace

GamePlayCTL::GamePlayCTL() : ownMenu_(std::make_unique<BasicMenuLink>()), menu_(ownMenu_.get()) {}
GamePlayCTL::~GamePlayCTL() = default;

void GamePlayCTL::SetMenuLink(MenuLink* link) { menu_ = link ? link : ownMenu_.get(); }

void GamePlayCTL::Start() {
  Time::SetFixedDeltaTime(kPhysicsStep);
  _instance = Ref<GamePlayCTL>(this);
  RunEvents::SetInstance(this);
  AllScores.fill(0);
  ownMenu_->SetClickSound(_SoundClick.Get());
  PlaySoundNhacNen(true, false);
}

void GamePlayCTL::OnDestroy() {
  if (_instance.Get() == this) _instance = {};
  if (RunEvents::instance() == this) RunEvents::SetInstance(nullptr);
}

void GamePlayCTL::PlaySoundNhacNen(bool active, bool setting) {
  const Func* profile = Profile();
  if (profile && profile->Sound() == -1.0f && !setting) return;
  AudioSource* player = _AudioSourceGameNen.Get();
  if (!player) return;
  if (!active) {
    player->Stop();
    return;
  }
  if (menu_->CanRewardNoel()) {
    player->clip = _nhacNenNoel;
  } else if (!_ListNhacNen.empty()) {
    player->clip = _ListNhacNen[Random::Range(0, static_cast<int>(_ListNhacNen.size()))];
  }
  player->Play();
}

TemplateRef GamePlayCTL::CurrentStickManTemplate() const {
  const Func* profile = Profile();
  const int wanted = profile ? static_cast<int>(profile->StickManCurrent()) : 1;
  for (const TemplateRef& candidate : _StickManTemplates) {
    if (StickManId(candidate) == wanted) return candidate;
  }
  log::Error("run: no stick man template with ID {}", wanted);
  return {};
}

StickMan* GamePlayCTL::CreateStickMan(Transform* parent) {
  const TemplateRef stickMan = CurrentStickManTemplate();
  if (!stickMan) return nullptr;
  GameObject* copy = world().Instantiate(stickMan, parent);
  return copy ? copy->GetComponent<StickMan>() : nullptr;
}

Routine GamePlayCTL::HideParticlesBriefly() {
  Show(_ParticleMng, false);
  co_await WaitSeconds(0.1f);
  Show(_ParticleMng, true);
}

void GamePlayCTL::StartGame() {
  Time::SetTimeScale(1.0f);
  Show(_ParentInstantiate, true);
  StopRoutine(_CoroSlowTime);
  StartRoutine(HideParticlesBriefly());
  PlaySoundNhacNen(false, false);
  _IsAnimMainMenuIsPlay = false;
  _NameVehicle = "None";
  if (CameraFl* camera = _CameraFl.Get()) camera->SetOrthoSize(kRunOrthoSize);
  Show(_ButtonPropDone, false);

  if (StickMan* old = _StickManCurrent.Get()) world().Destroy(&old->gameObject());
  GameObject* parent = _ParentInstantiate.Get();
  _StickManCurrent = Ref<StickMan>(CreateStickMan(parent ? &parent->transform() : nullptr));
  if (StickMan* man = _StickManCurrent.Get()) {
    man->SetPose(kStandingPose);
    if (CameraFl* camera = _CameraFl.Get()) camera->SetTarGet(man->_TargetFollowCam.Get());
  }
  menu_->StartFillRun();
  _IsStartGame = false;
}

void GamePlayCTL::_CreMap(const TemplateRef& map, bool istestmap) {
  _isTestMap = istestmap;
  if (Map* old = MapCurrent.Get()) world().Destroy(&old->gameObject());
  MapCurrent = {};
  GameObject* parent = _ParentInstantiate.Get();
  if (GameObject* copy = world().Instantiate(map, parent ? &parent->transform() : nullptr)) {
    MapCurrent = Ref<Map>(copy->GetComponent<Map>());
  }
  Map* current = MapCurrent.Get();
  if (!current) log::Error("run: the map template has no Map");
  if (Label* best = _TxtBestScore.Get(); best && current && Profile()) {
    best->SetText(std::to_string(Profile()->GetBestScore(current->ID)));
  }
  _PropHolder = current ? current->PropPlace() : std::vector<Ref<PropHolder>>{};
  if (current) {
    const Transform* center = current->_PosiCenterToCreateBG.Get();
    CreateBackgroundQuads(center ? center->position() : current->transform().position(), current->_ZoonBornQuadBG);
  }
  Show(_ButtonProp, !_PropHolder.empty());
  ResetGame(true);
  if (ForceBar* bar = _forceBar.Get()) bar->ResetBar();
  StopEnd();
  if (Vehicle* old = _CurrentVehicle.Get()) world().Destroy(&old->gameObject());
  _CurrentVehicle = {};
}

void GamePlayCTL::WriteScoreLabel() {
  if (Label* label = _TxtScore.Get()) label->SetText(GameLanguage::getText("Score") + ": " + std::to_string(Score));
}

void GamePlayCTL::ResetGame(bool reset) {
  // A reset while the tally still counts credits the finished run at once.
  if (IsRoutineRunning(_CoroTally)) CreditRun();
  Show(_ParentInstantiate, true);
  _IsStartGame = false;
  if (!reset) InstantiateStick();
  Time::SetTimeScale(1.0f);
  _VehicleMisison = 0;
  ParticlesManager::StopAllEffect();
  _isClick = false;
  Show(_ButtonLeft, true);
  AllScores.fill(0);
  Score = 0;
  WriteScoreLabel();
  Show(_ButtonEject, false);
  Show(_PnlEndGame, false);
  Show(_ButtonStart, true);
  if (Map* map = MapCurrent.Get()) {
    for (const Ref<PropHolder>& holder : _PropHolder) {
      if (PropHolder* place = holder.Get()) place->Reset(false);
    }
    map->MapReset();
  }
  _IsComplete = false;
}

void GamePlayCTL::InstantiateStick() {
  if (StickMan* old = _StickManCurrent.Get()) {
    Transform* parent = old->transform().parent();
    world().Destroy(&old->gameObject());
    _StickManCurrent = Ref<StickMan>(CreateStickMan(parent));
    if (StickMan* man = _StickManCurrent.Get(); man && _CameraFl) _CameraFl->SetTarGet(man->_TargetFollowCam.Get());
  }
  if (Vehicle* old = _CurrentVehicle.Get()) {
    world().Destroy(&old->gameObject());
    _CurrentVehicle = {};
    SetPoseWhenSelectNewVehicle(_idStringPose, "", false, false);
  }
}

void GamePlayCTL::ApplyPose(int index) {
  Func* profile = Profile();
  StickMan* man = _StickManCurrent.Get();
  if (!profile || !man) return;
  const std::vector<std::string> poses = profile->StringNamePose(_NameVehicle);
  // A vehicle without poses, or an index from another list, leaves the pose as it is.
  if (index < 0 || index >= static_cast<int>(poses.size())) return;
  man->SetPose(poses[index]);
}

void GamePlayCTL::SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset) {
  if (reset) numPose = 0;
  _idStringPose = id;
  _NameVehicle = nameVehicle;
  _InstanceVehicle(id, anim);
  if (!anim) ApplyPose(numPose);
  Show(_PnlVehicle, false);
  if (!_IsAnimMainMenuIsPlay) {
    if (BridgeController* bridge = BridgeController::instance.Get()) bridge->HideNative();
  }
}

void GamePlayCTL::_InstanceVehicle(int id, bool anim) {
  if (Vehicle* old = _CurrentVehicle.Get()) world().Destroy(&old->gameObject());
  _CurrentVehicle = {};
  if (id == 0) return;
  for (const TemplateRef& candidate : _VehiclesTemplates) {
    if (VehicleId(candidate) != _idStringPose) continue;
    const Vec3 at = candidate.Root()->transform().position();
    GameObject* copy = world().Instantiate(candidate);
    if (!copy) return;
    copy->transform().SetPositionAndRotation(at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Vehicle* vehicle = copy->GetComponent<Vehicle>();
    if (anim) {
      if (Vehicle* previous = _CurrentVehicleMainMenu.Get()) world().Destroy(&previous->gameObject());
      _CurrentVehicleMainMenu = Ref<Vehicle>(vehicle);
      return;
    }
    if (GameObject* parent = _ParentInstantiate.Get()) copy->transform().SetParent(&parent->transform());
    _CurrentVehicle = Ref<Vehicle>(vehicle);
    if (StickMan* man = _StickManCurrent.Get(); man && vehicle) man->_IsUseHolderFoot = vehicle->_IsUseHolderFoot;
    return;
  }
  log::Warn("run: no vehicle template with ID {}; the run goes on foot", _idStringPose);
}

void GamePlayCTL::_NextPos() {
  Func* profile = Profile();
  const int count = profile ? static_cast<int>(profile->StringNamePose(_NameVehicle).size()) : 0;
  if (count == 0) return;
  numPose = numPose + 1 >= count ? 0 : numPose + 1;
  ApplyPose(numPose);
  menu_->ClickButton();
}

void GamePlayCTL::_PrePos() {
  Func* profile = Profile();
  const int count = profile ? static_cast<int>(profile->StringNamePose(_NameVehicle).size()) : 0;
  if (count == 0) return;
  numPose = numPose - 1 < 0 ? count - 1 : numPose - 1;
  ApplyPose(numPose);
  menu_->ClickButton();
}

void GamePlayCTL::ClickForce() {
  if (_isClick) return;
  if (ForceBar* bar = _forceBar.Get()) bar->Click();
  BridgeController* bridge = BridgeController::instance.Get();
  if (bridge) bridge->LoadNative(2);
  Show(_ButtonLeft, false);
  if (bridge && MapCurrent) bridge->LogLevelStartWithParameter(MapCurrent->ID);
}

void GamePlayCTL::UnClick() {
  if (!_isClick) {
    _isClick = true;
    ForceBar* bar = _forceBar.Get();
    if (bar) bar->UnClick();
    if (!isUI) Show(_ButtonStart, false);
    const float strength = bar ? bar->Value() : 0.0f;
    if (StickMan* man = _StickManCurrent.Get()) man->_AddArowForce(strength);
    Vehicle* vehicle = _CurrentVehicle.Get();
    if (vehicle) vehicle->AddForce(strength);
    Show(_ButtonLeft, false);
    if (vehicle) Show(_ButtonEject, true);
    if (Map* map = MapCurrent.Get()) map->Spawner();
    _IsStartGame = true;
    isJump = false;
  } else {
    menu_->InterAds("resetgame", [self = Ref<GamePlayCTL>(this)] {
      GamePlayCTL* run = self.Get();
      if (!run) return;
      run->ResetGame(false);
      if (ForceBar* bar = run->_forceBar.Get()) bar->ResetBar();
      run->StopEnd();
      if (BridgeController* bridge = BridgeController::instance.Get()) bridge->LoadNative(1);
    });
  }
  menu_->CheckingDayPlaying();
}

void GamePlayCTL::Eject() {
  if (StickMan* man = _StickManCurrent.Get()) man->Eject();
  Show(_ButtonEject, false);
  menu_->ClickButton();
}

void GamePlayCTL::EnableEject(bool enable) { Show(_ButtonEject, enable); }

void GamePlayCTL::ShowPnlVehicle() {
  GameObject* panel = _PnlVehicle.Get();
  if (!panel) return;
  const bool opening = !panel->activeSelf();
  panel->SetActive(opening);
  BridgeController* bridge = BridgeController::instance.Get();
  if (opening) {
    menu_->CheckShowNextBuyVehicle();
    menu_->PlayTween("AllTweenVehicleShop");
    if (bridge) bridge->ShowNative();
  } else {
    if (bridge) bridge->HideNative();
    menu_->InterAds("closevehicleshop", {});
  }
  menu_->ClickButton();
}

void GamePlayCTL::ShowStickShop() {
  GameObject* panel = _PnlStickShop.Get();
  if (!panel) return;
  const bool opening = !panel->activeSelf();
  panel->SetActive(opening);
  BridgeController* bridge = BridgeController::instance.Get();
  if (opening) {
    menu_->CheckShowNextBuyStick();
    menu_->PlayTween("AllTweenStickShop");
    if (bridge) bridge->ShowNative();
  } else {
    if (bridge) bridge->HideNative();
    menu_->InterAds("closestickshop", {});
  }
  menu_->ClickButton();
}

void GamePlayCTL::Update() { HandleKeys(); }

void GamePlayCTL::HandleKeys() {
  if (Input::GetKeyDown(Key::J) && _IsStartGame && !isJump) {
    Eject();
    isJump = true;
  }
  if (Input::GetKeyDown(Key::B)) menu_->BackToMenu();
  if (Input::GetKeyDown(Key::U)) {
    isUI = !isUI;
    if (GameObject* eject = _ButtonEject.Get(); eject && eject->transform().parent()) {
      eject->transform().parent()->gameObject().SetActive(isUI);
    }
    Show(_BtnWatchCoins, isUI);
    Show(_pnlScore, isUI);
    Show(_BtnSetting, isUI);
    menu_->SetLabelCoinsActive(isUI);
  }
  // The space bar is the force button on a keyboard.
  if (Input::GetKeyDown(Key::Space)) ClickForce();
  if (Input::GetKeyUp(Key::Space)) UnClick();
}

void GamePlayCTL::LaterRate() {
  menu_->ActivePnlRate(false);
  _CountRate = 0;
}

}  // namespace bf

namespace bf {
namespace {
using G = GamePlayCTL;
const bool kRegistered = ComponentRegistrar<G>("GamePlayCTL")
                             .Field("_StickManTemplates", &G::_StickManTemplates)
                             .Field("_VehiclesTemplates", &G::_VehiclesTemplates)
                             .Field("_forceBar", &G::_forceBar)
                             .Field("_CameraFl", &G::_CameraFl)
                             .Field("_ParentInstantiate", &G::_ParentInstantiate)
                             .Field("_QuadTemplate", &G::_QuadTemplate)
                             .Field("_AudioSourceGameNen", &G::_AudioSourceGameNen)
                             .Field("_ListNhacNen", &G::_ListNhacNen)
                             .Field("_nhacNenNoel", &G::_nhacNenNoel)
                             .Field("_ParticleMng", &G::_ParticleMng)
                             .Field("_SoundClick", &G::_SoundClick)
                             .Field("_ButtonStart", &G::_ButtonStart)
                             .Field("_ButtonLeft", &G::_ButtonLeft)
                             .Field("_ButtonEject", &G::_ButtonEject)
                             .Field("_ButtonProp", &G::_ButtonProp)
                             .Field("_ButtonPropDone", &G::_ButtonPropDone)
                             .Field("_PnlVehicle", &G::_PnlVehicle)
                             .Field("_PnlStickShop", &G::_PnlStickShop)
                             .Field("_PnlProp", &G::_PnlProp)
                             .Field("_PnlEndGame", &G::_PnlEndGame)
                             .Field("_TxtScore", &G::_TxtScore)
                             .Field("_TxtBestScore", &G::_TxtBestScore)
                             .Field("_TxtCountDown", &G::_TxtCountDown)
                             .Field("_pnlScore", &G::_pnlScore)
                             .Field("_BtnWatchCoins", &G::_BtnWatchCoins)
                             .Field("_BtnSetting", &G::_BtnSetting)
                             .Field("BtnReplay", &G::BtnReplay)
                             .Field("_BtnBackToMenu", &G::_BtnBackToMenu)
                             .Field("_BtnX2CoinEndGame", &G::_BtnX2CoinEndGame)
                             .Field("_BtnGet1000Coin", &G::_BtnGet1000Coin)
                             .Field("_TxtDmgScore", &G::_TxtDmgScore)
                             .Field("_TxtAirTimeScore", &G::_TxtAirTimeScore)
                             .Field("_TxtFlipScore", &G::_TxtFlipScore)
                             .Field("_TxtBoneBreakingScore", &G::_TxtBoneBreakingScore)
                             .Field("_TxtVehicleBreakingScore", &G::_TxtVehicleBreakingScore)
                             .Field("_TxtCoinEarns", &G::_TxtCoinEarns)
                             .Field("_TxtTotalScore", &G::_TxtTotalScore)
                             .Field("_TxtCoin", &G::_TxtCoin)
                             .Field("_TweenTxtDmgScore", &G::_TweenTxtDmgScore)
                             .Field("_TweenTxtAirTimeScore", &G::_TweenTxtAirTimeScore)
                             .Field("_TweenFlipScore", &G::_TweenFlipScore)
                             .Field("_TweenTxtBoneBreakingScore", &G::_TweenTxtBoneBreakingScore)
                             .Field("_TweenVehicleBreakingScore", &G::_TweenVehicleBreakingScore)
                             .Field("_TweenTxtCoinEard", &G::_TweenTxtCoinEard)
                             .Field("_GridEndGameTxt", &G::_GridEndGameTxt)
                             .Field("_GridButtonBottom", &G::_GridButtonBottom)
                             .Field("_TweenScale", &G::_TweenScale)
                             .Field("_TranSinhTien", &G::_TranSinhTien)
                             .Field("cameraUI", &G::cameraUI)
                             .Field("_1", &G::_1)
                             .Field("_2", &G::_2)
                             .Field("_MapAnim", &G::_MapAnim)
                             .Field("_PropAnimTemplates", &G::_PropAnimTemplates)
                             .Field("ParentAnim", &G::ParentAnim)
                             .Method("ClickForce", &G::ClickForce)
                             .Method("UnClick", &G::UnClick)
                             .Method("Eject", &G::Eject)
                             .Method("_NextPos", &G::_NextPos)
                             .Method("_PrePos", &G::_PrePos)
                             .Method("ReplayGame", &G::ReplayGame)
                             .Method("ShowPnlVehicle", &G::ShowPnlVehicle)
                             .Method("ShowStickShop", &G::ShowStickShop)
                             .Method("LaterRate", &G::LaterRate)
                             .Method("RecycleQuad", &G::RecycleQuad)
                             .Method("X2Coin", &G::X2Coin)
                             .Method("Get100Coin", &G::Get100Coin)
                             .Method("WatchVideo", &G::WatchVideo)
                             .Method("ClickPropBt", &G::ClickPropBt)
                             .Method("UnActivePnlProp", &G::UnActivePnlProp)
                             .Method("DoneProp", &G::DoneProp)
                             .Register();
}  // namespace
}  // namespace bf
