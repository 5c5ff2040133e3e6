/*
 * Fronts the run for the rest of the game: the work is done by parts on the same game object, and
 * most methods here pass the call to one of them. Player actions are noted in the recorder before
 * they are passed on, so a replay lists them in the order they took effect. StartGame opens a
 * recording and KeepReplay closes it with the run's outcome. Awake has to come before the other
 * calls, because the forwarding methods use the part pointers it sets.
 */
#include "run/GamePlayCTL.h"

#include "game/PlayerSwitches.h"
#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/CoinRewards.h"
#include "run/EndCountdown.h"
#include "run/ForceBar.h"
#include "run/MenuLink.h"
#include "run/MenuShowcase.h"
#include "run/PropPlacement.h"
#include "run/ReplayShelf.h"
#include "run/ReplayWatcher.h"
#include "run/RunBackground.h"
#include "run/RunContent.h"
#include "run/RunLifecycle.h"
#include "run/RunMusic.h"
#include "run/RunResult.h"
#include "run/RunRiders.h"
#include "run/RunScore.h"
#include "run/RunTally.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {
// One physics step every 1/60 s, the value the engine stores for it.
constexpr float kPhysicsStep = 0.016666668f;

// A catalogue id as the save stores it (a float) for a replay: 0 for one that is no id at all.
int StoredId(float stored) {
  constexpr float kLargestId = 100000.0f;
  // The range is checked before the cast because converting a float that an int cannot hold is
  // undefined. 7.9 gives 7, -1 gives 0, and NaN fails the first comparison and gives 0 as well.
  return stored >= 0.0f && stored <= kLargestId ? static_cast<int>(stored) : 0;
}
}  // namespace

GamePlayCTL::GamePlayCTL() = default;
GamePlayCTL::~GamePlayCTL() = default;

// Takes the part already on this game object or adds one with default settings, so a scene that
// lacks it still runs. Either way the part then learns its controller through run_.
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
  // Offered only after the parts are attached, so whoever finds the controller through the world
  // can already call the forwarding methods.
  world().ProvideService<GamePlayCTL>(this);
}

void GamePlayCTL::Start() {
  Time::SetFixedDeltaTime(kPhysicsStep);
  // The same object again, this time under its event interface; OnDestroy withdraws both entries.
  world().ProvideService<RunEvents>(this);
  PlaySoundNhacNen(true, false);
}

// Both services go with the object, so that later lookups do not find a destroyed controller.
void GamePlayCTL::OnDestroy() {
  world().WithdrawService<GamePlayCTL>(this);
  world().WithdrawService<RunEvents>(this);
}

void GamePlayCTL::Update() {
  if (IsRunScreenShown()) lifecycle_->HandleKeys();
}

// The canvas of the force button is up: only then the keys play.
bool GamePlayCTL::IsRunScreenShown() const {
  // A missing button, or one outside any canvas, counts as not shown, and the keys then do
  // nothing.
  const GameObject* button = widgets._ButtonStart.Get();
  const Canvas* canvas = button ? button->GetComponentInParent<Canvas>() : nullptr;
  return canvas && canvas->gameObject().activeInHierarchy();
}
// This lookup and the next ask the world anew on each call and can give null, so callers have to
// check the result.
Func* GamePlayCTL::profile() const { return world().GetService<Func>(); }
BridgeController* GamePlayCTL::bridge() const { return world().GetService<BridgeController>(); }

// Null when no parent is set in the settings.
Transform* GamePlayCTL::RunParent() const {
  GameObject* parent = settings._ParentInstantiate.Get();
  return parent ? &parent->transform() : nullptr;
}

// Run lifecycle.
void GamePlayCTL::PlaySoundNhacNen(bool active, bool setting) { music_->PlaySoundNhacNen(active, setting); }
void GamePlayCTL::StartGame() {
  // Read before the set-up draws from the generator. A stored stick man that
  // names none is kept as it is read: the replay falls back the same way.
  const Func* owner = profile();
  // The recording opens before the Start note, which makes Start its first action, and before the
  // lifecycle changes anything. Without a profile the stick man is noted as 1.
  recorder_.Begin(world(), owner ? StoredId(owner->StickManCurrent()) : 1, SlowEnabled(), SoundEnabled());
  Record(ReplayAction::Start);
  lifecycle_->StartGame();
}
void GamePlayCTL::_CreMap(const TemplateRef& map, bool istestmap) {
  const GameObject* root = map.Root();
  const Map* chosen = root ? root->GetComponent<Map>() : nullptr;
  const Func* owner = profile();
  // The map is noted with the best score as it stands before this run. A template whose root
  // carries no Map is not noted but still goes to the lifecycle.
  if (chosen) {
    Record(ReplayAction::Map, chosen->ID, istestmap ? 1 : 0, {}, owner ? owner->GetBestScore(chosen->ID) : 0);
  }
  lifecycle_->_CreMap(map, istestmap);
}
// Passes the call on without a note; ResetAfterAdvert is where a reset enters the recording.
void GamePlayCTL::ResetGame(bool reset) { lifecycle_->ResetGame(reset); }
void GamePlayCTL::InstantiateStick() {
  const Func* owner = profile();
  // Noted by id before the riders create the body, with the same fallback to 1 as in StartGame.
  Record(ReplayAction::StickMan, owner ? StoredId(owner->StickManCurrent()) : 1);
  riders_->InstantiateStick();
}
void GamePlayCTL::SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset) {
  // The id, the reset flag and the name are noted; anim is not, so a recording cannot tell the two
  // cases apart.
  Record(ReplayAction::Vehicle, id, reset ? 1 : 0, nameVehicle);
  riders_->SetPoseWhenSelectNewVehicle(id, nameVehicle, anim, reset);
}
void GamePlayCTL::_NextPos() {
  Record(ReplayAction::NextPose);
  riders_->_NextPos();
}
void GamePlayCTL::_PrePos() {
  Record(ReplayAction::PrevPose);
  riders_->_PrePos();
}
void GamePlayCTL::ClickForce() {
  // Flag 1 means the run was not yet launched at the press. It is read before the lifecycle
  // handles the press, since that call may change the answer.
  Record(ReplayAction::Press, 0, IsLaunched() ? 0 : 1);
  lifecycle_->ClickForce();
}
void GamePlayCTL::UnClick() {
  // The release is what launches a run, so the flag has to be taken first: read after UnClick, a
  // launching release could look like one made during the run.
  Record(ReplayAction::Release, 0, IsLaunched() ? 0 : 1);
  lifecycle_->UnClick();
}
void GamePlayCTL::Eject() {
  Record(ReplayAction::Eject);
  lifecycle_->Eject();
}
void GamePlayCTL::_End() { countdown_->_End(); }
void GamePlayCTL::StopEnd() { countdown_->StopEnd(); }
// Stops the recorder first, so nothing in the clean-up is noted. The tally is then credited and
// the countdown cancelled together with its time limit before the lifecycle abandons the run, so
// that no leftover timer can end a run already left.
void GamePlayCTL::AbandonRun() {
  recorder_.Stop();
  tally_->CreditAndStop();
  countdown_->Cancel();
  lifecycle_->Abandon();
}
bool GamePlayCTL::CountReturnToMenu() { return countdown_->CountReturnToMenu(); }
void GamePlayCTL::ResetSuggestionCounts() { countdown_->ResetSuggestionCounts(); }
void GamePlayCTL::ReplayGame() {
  Record(ReplayAction::Replay);
  lifecycle_->ReplayGame();
}
void GamePlayCTL::ResetAfterAdvert(bool replayButton) {
  // The flag keeps the two routes apart in the recording: 1 for the replay button, 0 for a plain
  // reset request.
  Record(ReplayAction::Reset, 0, replayButton ? 1 : 0);
  if (replayButton) {
    lifecycle_->AfterReplay();
  } else {
    lifecycle_->AfterResetRequest();
  }
}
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
void GamePlayCTL::ClickPropBt() {
  Record(ReplayAction::PropPanel);
  placement_->ClickPropBt();
}
void GamePlayCTL::GetPosiSetProp(PropHolder& holder) {
  // The place is noted by its index, since an address would mean nothing in a stored replay: the
  // third holder is noted as 2. A holder that is not in the list leaves no note, but the placement
  // still handles it.
  const std::vector<Ref<PropHolder>>& places = PropHolders();
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].Get() == &holder) Record(ReplayAction::PropPlace, static_cast<int>(i));
  }
  placement_->GetPosiSetProp(holder);
}
void GamePlayCTL::_CrePop(const TemplateRef& prop) {
  // No template is prop 0, taking the place's prop away.
  Func* owner = profile();
  // A template is looked up through the profile. When there is no profile, or the lookup finds no
  // id, nothing is noted and the placement goes ahead all the same.
  const std::optional<int> id = !prop ? std::optional<int>(0) : owner ? PropIdOf(*owner, prop) : std::nullopt;
  if (id) Record(ReplayAction::Prop, *id);
  placement_->_CrePop(prop);
}
void GamePlayCTL::UnActivePnlProp() {
  Record(ReplayAction::PropPanelClose);
  placement_->UnActivePnlProp();
}
void GamePlayCTL::DoneProp() {
  Record(ReplayAction::PropDone);
  placement_->DoneProp();
}

// Replays.
void GamePlayCTL::Record(ReplayAction action, int id, int flag, std::string name, int best) {
  // Forwarding methods that skip this call, such as ShowPnlVehicle or LaterRate, leave no trace in
  // a replay. The name is taken by value and moved on, so callers may pass a temporary.
  recorder_.Note(world(), action, id, flag, std::move(name), best);
}

// Gathers the figures of the run and closes the recording with them. Only the ending "complete"
// uses the tally's result; any other ending takes the live scores and leaves the coins at their
// default. Stick man and vehicle figures are added only while those objects exist, so call this
// before they are removed.
void GamePlayCTL::KeepReplay(const std::string& ended) {
  const ForceBar* bar = forceBar();
  const bool complete = ended == "complete";
  const RunResult& result = LastRun();
  RunOutcome outcome;
  outcome.scores = complete ? result.scores : AllScores();
  if (complete) outcome.coins = result.coins;
  if (const StickMan* man = CurrentStickMan()) {
    outcome.airTime = man->_AirTime;
    outcome.boneBreaks = man->_TotalBoneBreak;
    outcome.tornParts = man->TearedParts;
  }
  if (const Vehicle* vehicle = CurrentVehicle()) outcome.vehicleBreaks = vehicle->_TotalBreak;
  // The outcome is moved into Finish, so it must be filled in completely before this call and not
  // read after it.
  std::optional<RunRecording> recording = recorder_.Finish(world(), ended, bar ? bar->Value() : 0.0f, numPose(),
                                                           complete ? result.score : Score(), std::move(outcome));
  // When the recorder has nothing to give, the previously kept replay and its file stay as they
  // were.
  if (!recording) return;
  lastReplay_ = std::move(recording);
  // Cleared first, so that without a data folder the new replay is not paired with the file of the
  // one before. The replay can still be watched from memory.
  lastReplayFile_.reset();
  if (const DataFolder* folder = DataFolder::Of(world())) {
    lastReplayFile_ = ReplayShelf(folder->path() / "replays").Keep(*lastReplay_);
  }
}

// True only with both a kept replay and a watcher to show it. WatchReplay checks the two again,
// since it is also registered as a method of its own and can be called without asking here.
bool GamePlayCTL::CanWatchReplay() const { return lastReplay_ && world().GetService<ReplayWatcher>(); }

void GamePlayCTL::WatchReplay() {
  if (!lastReplay_) return;
  if (ReplayWatcher* watcher = world().GetService<ReplayWatcher>()) watcher->Watch(*lastReplay_);
}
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
  // Compared by address, so a report from any other stick man cannot end the run. Repeated reports
  // are harmless, because _End ignores them while a countdown is running.
  if (&source == CurrentStickMan()) countdown_->_End();
}
void GamePlayCTL::StickManMoving(const StickMan& source) {
  // The same filter for movement. StopEnd itself decides whether the countdown may still be
  // stopped.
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
// Stays true for a moment after the end panel is up, because the countdown routine then still
// waits to show the native advert. Ask IsComplete to tell the two apart.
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
// The bar belongs to the lifecycle's settings and can be null, which KeepReplay treats as a level
// of 0.
ForceBar* GamePlayCTL::forceBar() const { return lifecycle_->settings._forceBar.Get(); }

}  // namespace bf

namespace bf {
namespace {
using G = GamePlayCTL;
using GS = GamePlayCTL::Settings;
using W = RunWidgets;
// Initialising this constant performs the registration at program start. Each field is reached in
// two steps, first the settings or widgets struct and then the member inside it, so scene data
// sees one flat list of names. The strings are what that data refers to: a C++ member can be
// renamed freely, but a changed string no longer matches the stored name.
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
                             .Field("BtnWatchReplay", &G::widgets, &W::BtnWatchReplay)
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
                             .Method("WatchReplay", &G::WatchReplay)
                             .Register();
}  // namespace
}  // namespace bf
