#include "run/GamePlayCTL.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "run/CameraFl.h"
#include "run/CoinRewards.h"
#include "run/EndCountdown.h"
#include "run/ForceBar.h"
#include "run/MenuLink.h"
#include "run/MenuShowcase.h"
#include "run/PropPlacement.h"
#include "run/RunBackground.h"
#include "run/RunLifecycle.h"
#include "run/RunMusic.h"
#include "run/RunRiders.h"
#include "run/RunScore.h"
#include "run/RunTally.h"
#include "services/BridgeController.h"

namespace bf {

namespace {
// One physics step every 1/60 s, the value the engine stores for it.
constexpr float kPhysicsStep = 0.016666668f;
}  // namespace

GamePlayCTL::GamePlayCTL() = default;
GamePlayCTL::~GamePlayCTL() = default;

template <class Part>
Part* GamePlayCTL::AttachPart(const char* typeName) {
  Part* part = GetComponent<Part>();
  if (!part) {
    log::Error("run: no {} beside the run controller on '{}'; one with default settings stands in", typeName, name());
    part = gameObject().AddComponent<Part>();
  }
  part->run_ = this;
  return part;
}

void GamePlayCTL::Awake() {
  lifecycle_ = AttachPart<RunLifecycle>("RunLifecycle");
  riders_ = AttachPart<RunRiders>("RunRiders");
  countdown_ = AttachPart<EndCountdown>("EndCountdown");
  score_ = AttachPart<RunScore>("RunScore");
  tally_ = AttachPart<RunTally>("RunTally");
  rewards_ = AttachPart<CoinRewards>("CoinRewards");
  placement_ = AttachPart<PropPlacement>("PropPlacement");
  showcase_ = AttachPart<MenuShowcase>("MenuShowcase");
  background_ = AttachPart<RunBackground>("RunBackground");
  music_ = AttachPart<RunMusic>("RunMusic");
  world().ProvideService<GamePlayCTL>(this);
}

void GamePlayCTL::Start() {
  Time::SetFixedDeltaTime(kPhysicsStep);
  world().ProvideService<RunEvents>(this);
  PlaySoundNhacNen(true, false);
}

void GamePlayCTL::OnDestroy() {
  world().WithdrawService<GamePlayCTL>(this);
  world().WithdrawService<RunEvents>(this);
}

void GamePlayCTL::Update() {
  if (RunScreenShown()) lifecycle_->HandleKeys();
}

bool GamePlayCTL::RunScreenShown() const {
  const GameObject* button = widgets._ButtonStart.Get();
  const Canvas* canvas = button ? button->GetComponentInParent<Canvas>() : nullptr;
  return canvas && canvas->gameObject().activeInHierarchy();
}
Func* GamePlayCTL::profile() const { return world().GetService<Func>(); }
BridgeController* GamePlayCTL::bridge() const { return world().GetService<BridgeController>(); }

Transform* GamePlayCTL::RunParent() const {
  GameObject* parent = settings._ParentInstantiate.Get();
  return parent ? &parent->transform() : nullptr;
}

// Run lifecycle.
void GamePlayCTL::PlaySoundNhacNen(bool active, bool setting) { music_->PlaySoundNhacNen(active, setting); }
void GamePlayCTL::StartGame() { lifecycle_->StartGame(); }
void GamePlayCTL::_CreMap(const TemplateRef& map, bool istestmap) { lifecycle_->_CreMap(map, istestmap); }
void GamePlayCTL::ResetGame(bool reset) { lifecycle_->ResetGame(reset); }
void GamePlayCTL::InstantiateStick() { riders_->InstantiateStick(); }
void GamePlayCTL::SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset) {
  riders_->SetPoseWhenSelectNewVehicle(id, nameVehicle, anim, reset);
}
void GamePlayCTL::_NextPos() { riders_->_NextPos(); }
void GamePlayCTL::_PrePos() { riders_->_PrePos(); }
void GamePlayCTL::ClickForce() { lifecycle_->ClickForce(); }
void GamePlayCTL::UnClick() { lifecycle_->UnClick(); }
void GamePlayCTL::Eject() { lifecycle_->Eject(); }
void GamePlayCTL::_End() { countdown_->_End(); }
void GamePlayCTL::StopEnd() { countdown_->StopEnd(); }
void GamePlayCTL::AbandonRun() {
  tally_->CreditAndStop();
  countdown_->Cancel();
  lifecycle_->Abandon();
}
bool GamePlayCTL::CountReturnToMenu() { return countdown_->CountReturnToMenu(); }
void GamePlayCTL::ResetSuggestionCounts() { countdown_->ResetSuggestionCounts(); }
void GamePlayCTL::ReplayGame() { lifecycle_->ReplayGame(); }
void GamePlayCTL::ShowPnlVehicle() { riders_->ShowPnlVehicle(); }
void GamePlayCTL::ShowStickShop() { riders_->ShowStickShop(); }
void GamePlayCTL::LaterRate() { countdown_->LaterRate(); }
void GamePlayCTL::RecycleQuad() { background_->RecycleQuad(); }

// Scoring and the end panel.
void GamePlayCTL::AddScore(int amount, ScoreEnum type) { score_->AddScore(amount, type); }
void GamePlayCTL::SetScoreEndGame() { tally_->SetScoreEndGame(); }
void GamePlayCTL::CountText() { tally_->CountText(); }
void GamePlayCTL::X2Coin() { rewards_->X2Coin(); }
void GamePlayCTL::Get100Coin() { rewards_->Get100Coin(); }
void GamePlayCTL::WatchVideo() { rewards_->WatchVideo(); }

// Prop placement.
void GamePlayCTL::ClickPropBt() { placement_->ClickPropBt(); }
void GamePlayCTL::GetPosiSetProp(PropHolder& holder) { placement_->GetPosiSetProp(holder); }
void GamePlayCTL::_CrePop(const TemplateRef& prop) { placement_->_CrePop(prop); }
void GamePlayCTL::UnActivePnlProp() { placement_->UnActivePnlProp(); }
void GamePlayCTL::DoneProp() { placement_->DoneProp(); }
bool GamePlayCTL::CheckClickUi() const { return placement_->CheckClickUi(); }

// Showcase.
void GamePlayCTL::AnimShowMainMenu() { showcase_->AnimShowMainMenu(); }
void GamePlayCTL::ChangeSlowTime() { showcase_->ChangeSlowTime(); }

// RunEvents.
bool GamePlayCTL::IsShowcase() const { return showcase_->IsPlaying(); }
bool GamePlayCTL::IsStartGame() const { return lifecycle_->IsStartGame(); }
void GamePlayCTL::AddScore(int amount, ScoreEnum type, const Object* source) {
  score_->AddScore(amount, type, source);
}
void GamePlayCTL::StickManAtRest(const StickMan& source) {
  if (&source == CurrentStickMan()) countdown_->_End();
}
void GamePlayCTL::StickManMoving(const StickMan& source) {
  if (&source == CurrentStickMan()) countdown_->StopEnd();
}
void GamePlayCTL::EnableEject(bool enable) { lifecycle_->EnableEject(enable); }
StickMan* GamePlayCTL::CurrentStickMan() const { return riders_->CurrentStickMan(); }
int GamePlayCTL::VehicleMission() const { return lifecycle_->VehicleMission(); }
void GamePlayCTL::SetVehicleMission(int speed) { lifecycle_->SetVehicleMission(speed); }

// What the run is at.
Vehicle* GamePlayCTL::CurrentVehicle() const { return riders_->CurrentVehicle(); }
Map* GamePlayCTL::MapCurrent() const { return lifecycle_->MapCurrent(); }
const std::vector<Ref<PropHolder>>& GamePlayCTL::PropHolders() const { return lifecycle_->PropHolders(); }
bool GamePlayCTL::IsTestMap() const { return lifecycle_->IsTestMap(); }
bool GamePlayCTL::IsLaunched() const { return lifecycle_->IsLaunched(); }
bool GamePlayCTL::IsCountingDown() const { return countdown_->IsCounting(); }
bool GamePlayCTL::IsComplete() const { return countdown_->IsComplete(); }
bool GamePlayCTL::IsTallyCounting() const { return tally_->IsCounting(); }
int GamePlayCTL::Score() const { return score_->Score(); }
const std::array<int, kScoreKindCount>& GamePlayCTL::AllScores() const { return score_->AllScores(); }
const RunResult& GamePlayCTL::LastRun() const { return tally_->LastRun(); }
bool GamePlayCTL::IsLeftRun() const { return lifecycle_->IsLeftRun(); }
int GamePlayCTL::countSuggestEndGame() const { return countdown_->countSuggestEndGame(); }
int GamePlayCTL::countSuggestBackMenu() const { return countdown_->countSuggestBackMenu(); }
int GamePlayCTL::numPose() const { return riders_->numPose(); }
std::vector<std::string> GamePlayCTL::Poses() const { return riders_->Poses(); }
ForceBar* GamePlayCTL::forceBar() const { return lifecycle_->settings._forceBar.Get(); }

}  // namespace bf

namespace bf {
namespace {
using G = GamePlayCTL;
using GS = GamePlayCTL::Settings;
using W = RunWidgets;
const bool kRegistered = ComponentRegistrar<G>("GamePlayCTL")
                             .Field("_CameraFl", &G::settings, &GS::_CameraFl)
                             .Field("_ParentInstantiate", &G::settings, &GS::_ParentInstantiate)
                             .Field("_ButtonStart", &G::widgets, &W::_ButtonStart)
                             .Field("_ButtonLeft", &G::widgets, &W::_ButtonLeft)
                             .Field("_ButtonEject", &G::widgets, &W::_ButtonEject)
                             .Field("_ButtonProp", &G::widgets, &W::_ButtonProp)
                             .Field("_ButtonPropDone", &G::widgets, &W::_ButtonPropDone)
                             .Field("_PnlVehicle", &G::widgets, &W::_PnlVehicle)
                             .Field("_PnlStickShop", &G::widgets, &W::_PnlStickShop)
                             .Field("_PnlProp", &G::widgets, &W::_PnlProp)
                             .Field("_PnlEndGame", &G::widgets, &W::_PnlEndGame)
                             .Field("_TxtScore", &G::widgets, &W::_TxtScore)
                             .Field("_TxtBestScore", &G::widgets, &W::_TxtBestScore)
                             .Field("_TxtCountDown", &G::widgets, &W::_TxtCountDown)
                             .Field("_pnlScore", &G::widgets, &W::_pnlScore)
                             .Field("_BtnWatchCoins", &G::widgets, &W::_BtnWatchCoins)
                             .Field("_BtnSetting", &G::widgets, &W::_BtnSetting)
                             .Field("BtnReplay", &G::widgets, &W::BtnReplay)
                             .Field("_BtnBackToMenu", &G::widgets, &W::_BtnBackToMenu)
                             .Field("_BtnX2CoinEndGame", &G::widgets, &W::_BtnX2CoinEndGame)
                             .Field("_BtnGet1000Coin", &G::widgets, &W::_BtnGet1000Coin)
                             .Field("_GridButtonBottom", &G::widgets, &W::_GridButtonBottom)
                             .Field("_TxtCoin", &G::widgets, &W::_TxtCoin)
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
