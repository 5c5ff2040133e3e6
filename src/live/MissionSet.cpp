/*
 * Keeps the player's current mission in the profile and moves it through its life: drawn, filled
 * by runs, paid, replaced. Goal, target, progress and reward are read from the profile at each
 * use; only the goal type is mirrored in _MissionType. Load must succeed before progress counts,
 * which loaded_ records. StartFillRun clears an unfinished at-once attempt and plays the banner,
 * AddRunToMission adds the result and plays the end panel's bar, and Receive pays and schedules
 * the next mission. Both bars share the coroutine Fill, whose handles are stopped before a
 * restart.
 */
#include "live/MissionSet.h"

#include <cmath>

#include "live/LiveRandom.h"
#include "live/MissionCandidates.h"
#include "live/MissionProgress.h"
#include "live/MissionText.h"
#include "localization/LanguageCTL.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using M = MissionSet;
using S = MissionSet::Settings;
const bool kRegistered = ComponentRegistrar<M>("MissionSet")
                             .Field("_TxtMission", &M::settings, &S::_TxtMission)
                             .Field("_TxtMissionStartGame", &M::settings, &S::_TxtMissionStartGame)
                             .Field("_TxtCount", &M::settings, &S::_TxtCount)
                             .Field("_TxtCountStartGame", &M::settings, &S::_TxtCountStartGame)
                             .Field("_TxtRewardCoin", &M::settings, &S::_TxtRewardCoin)
                             .Field("_TxtRewardCoinStartGame", &M::settings, &S::_TxtRewardCoinStartGame)
                             .Field("_ImgFill", &M::settings, &S::_ImgFill)
                             .Field("_ImgFillStart", &M::settings, &S::_ImgFillStart)
                             .Field("BtnReceive", &M::settings, &S::BtnReceive)
                             .Field("BtnX2CoinCompleteMission", &M::settings, &S::BtnX2CoinCompleteMission)
                             .Field("_TxtX2Coin", &M::settings, &S::_TxtX2Coin)
                             .Field("_PnlMissionStart", &M::settings, &S::_PnlMissionStart)
                             .Field("_PnlMissionEnd", &M::settings, &S::_PnlMissionEnd)
                             .Field("_SpriteCoin", &M::settings, &S::_SpriteCoin)
                             .Method("Receive", &M::Receive)
                             .Method("ClickX2Coin", &M::ClickX2Coin)
                             .Method("ShowX2CoinButton", &M::ShowX2CoinButton)
                             .Register();

// A stored at-once vehicle-part target above this cannot be met often enough; it is lowered to it.
constexpr int kMaxAtOnceVehicleParts = 4;
constexpr int kRewardStep = 10;
// 25 ticks of 0.04 seconds make the fill last one second.
constexpr int kFillTicks = 25;
constexpr float kFillTickSeconds = 0.04f;
constexpr float kBannerHoldSeconds = 1.0f;
constexpr int kBlinks = 4;
constexpr float kBlinkSeconds = 0.3f;
constexpr float kNewMissionDelaySeconds = 1.0f;
const Color kFillGreen{0.0f, 1.0f, 0.0f, 1.0f};

void SetFill(const Ref<Picture>& bar, float amount) {
  if (Picture* picture = bar.Get()) picture->SetFillAmount(amount);
}

// Progress over target; nothing for a target that cannot be divided by.
float Ratio(float progress, float target) {
  const float ratio = progress / target;
  return std::isfinite(ratio) ? ratio : 0.0f;
}

}  // namespace

// The widgets one run of Fill works on. Fill takes it by value, so the coroutine keeps its own
// copy across its waits.
struct MissionSet::Bar {
  Ref<Picture> fill;
  Ref<Label> count;
  Ref<Label> reward;
  bool endPanel;  // the end panel's bar checks for a met mission; the banner's slides out
};

// Only offers the services and hooks up language changes. The save is not read until Start or the
// first StartFillRun, whichever comes first.
void MissionSet::Awake() {
  world().ProvideService<MissionSet>(this);
  world().ProvideService<RunMissions>(this);
  InstallMissionGoal(*this, *this);
  LanguageCTL::AddTextRebuild(*this, [this] { SetTextLanguagleMission(); });
}

void MissionSet::OnDestroy() {
  world().WithdrawService<MissionSet>(this);
  world().WithdrawService<RunMissions>(this);
}

// For callers that cannot go on without a profile, hence the log entry. The small readers below
// ask for the service themselves and quietly fall back to 0, false or an empty string.
Func* MissionSet::Profile() const {
  Func* profile = world().GetService<Func>();
  if (profile == nullptr) log::Error("missions: no profile in this world; the mission is not kept");
  return profile;
}

void MissionSet::Start() { Load(); }

void MissionSet::Load() {
  if (loaded_) return;
  Func* profile = Profile();
  // loaded_ stays false here, so a later call tries again.
  if (profile == nullptr) return;
  LoadStoredMission();
  // Must be set before the next call: DropPartialAtOnceProgress and IsComplete both do nothing
  // useful while it is false.
  loaded_ = true;
  DropPartialAtOnceProgress();
  SetFill(settings._ImgFill, AtOnce() ? 0.0f : Ratio(Progress(), Target()));
}

// Dereferences the profile unchecked, so it relies on Load having found one.
void MissionSet::LoadStoredMission() {
  Func& profile = *world().GetService<Func>();
  const std::string name = profile.MissionSaveName();
  if (name.empty()) {
    CreateNewMission();
    return;
  }
  const std::optional<GoalType> goal = GoalTypeFromName(name);
  const float target = profile.MissionSaveEndCount();
  // Written as a negated comparison so that NaN is rejected too; infinity passes it and needs the
  // finite check.
  if (!goal || !(target > 0.0f) || !std::isfinite(target)) {
    log::Error("missions: the stored mission ('{}', target {}) is damaged; a new one is drawn", name, target);
    // CreateNewMission leaves the progress alone, so without this the new mission would inherit
    // the damaged one's count.
    profile.SetMissionSaveCurrentCount(0.0f);
    CreateNewMission();
    return;
  }
  _MissionType = *goal;
  // A stored target of 6 becomes 4. Newly drawn at-once targets for vehicle parts are 1 to 4 and
  // never need this.
  if (_MissionType == GoalType::VehicleParts && AtOnce() && TruncToInt(target) > kMaxAtOnceVehicleParts) {
    profile.SetMissionSaveEndCount(static_cast<float>(kMaxAtOnceVehicleParts));
  }
  // Only the text is cut to whole numbers: progress 2.6 shows as 2, and the save keeps 2.6.
  SetTxtMission(_MissionType, static_cast<float>(TruncToInt(Progress())), static_cast<float>(TruncToInt(Target())));
}

void MissionSet::CreateNewMission() {
  Func* profile = Profile();
  if (profile == nullptr) return;
  const int vehicles = static_cast<int>(profile->VehicleUnLock().size());
  const MissionListCon mission = DrawMission(LiveRandom(world()), vehicles);
  _MissionType = mission.Type;
  profile->SetMissionSaveName(std::string(GoalTypeName(mission.Type)));
  // AtOnce tests for exactly 1, so -1 marks a mission that adds up over several runs.
  profile->SetOneTimeMission(mission.IsOneTime ? 1 : -1);
  profile->SetMissionSaveEndCount(static_cast<float>(mission.EndMissionCount));
  profile->SetPartBreakBoneMission(mission.NameBreak);
  // Has to follow the profile writes above, because the text takes the at-once flag and the bone
  // part from the profile.
  SetTxtMission(_MissionType, Progress(), Target());
  SetFill(settings._ImgFill, 0.0f);
  // The reward shown is the next one, grown by the mission just received.
  WriteLabel(settings._TxtRewardCoin, std::to_string(Reward()));
  WriteLabel(settings._TxtRewardCoinStartGame, std::to_string(Reward()));
}

// Leaves the banner's count alone; Fill writes that one each time the banner plays.
void MissionSet::SetTxtMission(GoalType type, float CountNow, float EndCount) {
  const std::string text = MissionText(type, AtOnce(), EndCount, BonePart());
  WriteLabel(settings._TxtMission, text);
  WriteLabel(settings._TxtMissionStartGame, text);
  WriteLabel(settings._TxtCount, MissionCountText(CountNow, EndCount));
}

void MissionSet::SetTextLanguagleMission() {
  Func* profile = Profile();
  if (profile == nullptr) return;
  // Read from the save because a language change can come before Load, when _MissionType still
  // holds its default. A name that is not recognised leaves the type as it was.
  if (const std::optional<GoalType> goal = GoalTypeFromName(profile->MissionSaveName())) _MissionType = *goal;
  SetTxtMission(_MissionType, static_cast<float>(TruncToInt(Progress())), static_cast<float>(TruncToInt(Target())));
}

// RunMissions.

void MissionSet::StartFillRun() {
  // The run screen that carries the missions may have come up this very frame.
  Load();
  // Comes before the banner's Fill so that the bar shows the progress left after an unfinished
  // at-once attempt is cleared.
  NewRun();
  if (Tween* slide = settings._PnlMissionStart.Get()) slide->Replay(true);
  // Two fills at once would both write to the same bar.
  StopRoutine(banner_);
  banner_ = StartRoutine(Fill({settings._ImgFillStart, settings._TxtCountStartGame, settings._TxtRewardCoinStartGame,
                               false}));
}

void MissionSet::NewRun() {
  Show(settings._PnlMissionEnd, false);
  StopRoutine(fillEnd_);
  // A blink cut short must not leave the bar hidden for the next end panel.
  if (Picture* bar = settings._ImgFill.Get()) bar->gameObject().SetActive(true);
  // Stopping the end panel's Fill may have skipped its own reset of an unmet at-once mission, so
  // the reset is repeated here.
  DropPartialAtOnceProgress();
}

// For a named bone RunProgress gives 0, since those breaks arrive through AddProgress during the
// run; the end panel still has to be shown for them.
void MissionSet::AddRunToMission(const RunResult& run) {
  if (!loaded_) return;
  AddProgress(RunProgress(_MissionType, BonePart(), run));
  SetEndMission();
}

void MissionSet::SetEndMission() {
  Show(settings._PnlMissionEnd, true);
  StopRoutine(fillEnd_);
  fillEnd_ = StartRoutine(Fill({settings._ImgFill, settings._TxtCount, settings._TxtRewardCoin, true}));
}

// Reads progress, target and reward once before the first wait, so the animation heads for a fixed
// goal even if the save changes meanwhile. Whether the mission is met is asked afresh after the
// fill.
Routine MissionSet::Fill(Bar bar) {
  if (bar.endPanel) {
    Show(settings.BtnX2CoinCompleteMission, false);
    Show(settings.BtnReceive, false);
  }
  Picture* picture = bar.fill.Get();
  // An at-once mission counts one run only, so its bar starts from empty.
  if (picture && AtOnce()) picture->SetFillAmount(0.0f);
  const float progress = Progress();
  const float target = Target();
  const float goal = Ratio(progress, target);
  const float start = picture ? picture->fillAmount() : 0.0f;
  WriteLabel(bar.count, MissionCountText(progress, target));
  WriteLabel(bar.reward, std::to_string(Reward()));
  if (picture) picture->SetColor(kFillGreen);
  float fill = start;
  for (int tick = 0; tick < kFillTicks; ++tick) {
    co_await WaitSeconds(kFillTickSeconds);
    // Equal steps: from 0.2 to 0.7 the bar grows by 0.02 a tick.
    fill += (goal - start) / static_cast<float>(kFillTicks);
    SetFill(bar.fill, fill);
  }
  // Sets the exact value, since 25 float additions can end slightly off.
  SetFill(bar.fill, goal);

  if (!bar.endPanel) {
    co_await WaitSeconds(kBannerHoldSeconds);
    if (Tween* slide = settings._PnlMissionStart.Get()) slide->Replay(false);
  } else if (IsComplete()) {
    Show(settings.BtnReceive, true);
    // The bar may be destroyed during a wait, so the reference is tested again after each one. A
    // full set of blinks takes 2.4 seconds and ends with the bar visible.
    for (int i = 0; i < kBlinks && bar.fill; ++i) {
      co_await WaitSeconds(kBlinkSeconds);
      if (bar.fill) bar.fill->gameObject().SetActive(false);
      co_await WaitSeconds(kBlinkSeconds);
      if (bar.fill) bar.fill->gameObject().SetActive(true);
    }
  } else if (AtOnce()) {
    // The attempt is cleared only after it has been shown; the label keeps the count the run
    // reached.
    SetProgress(0.0f);
  }
}

void MissionSet::Receive() {
  Func* profile = Profile();
  if (profile == nullptr || !IsComplete()) return;
  // Read before the stored reward is raised: at 50, this pays 50, stores 60 for the next mission
  // and leaves 50 for the x2 button.
  const int reward = Reward();
  MainMenuCalls& menu = MainMenuOf(world());
  // SetCoin is given the negated amount to add coins.
  menu.SetCoin(-reward, 0.0f);
  const Transform* from = settings._SpriteCoin.Get();
  menu.StartAnimCoin(from ? from->position() : transform().position(), false, Vec3(0.0f));
  profile->SetCoinGetAfterCompleteMission(reward + kRewardStep);
  // Makes IsComplete false at once, so a second press during the delay pays nothing. It also gives
  // the next mission its empty start, which CreateNewMission does not do.
  SetProgress(0.0f);
  x2Reward_ = reward;
  WriteLabel(settings._TxtX2Coin, std::to_string(reward));
  Invoke("CreateNewMission", kNewMissionDelaySeconds, [this] { CreateNewMission(); });
  Show(settings.BtnReceive, false);
}

void MissionSet::ClickX2Coin() {
  MainMenuCalls& menu = MainMenuOf(world());
  if (x2Reward_ > 0) {
    // The advert may finish after this component is gone, so the callback holds a Ref and checks
    // it instead of using a captured this.
    menu.RewardAds([self = Ref<MissionSet>(this)] {
      MissionSet* missions = self.Get();
      // Paid once, however many adverts were asked for.
      if (missions == nullptr || missions->x2Reward_ <= 0) return;
      MainMenuOf(missions->world()).SetCoin(-missions->x2Reward_, 0.0f);
      missions->x2Reward_ = 0;
      Show(missions->settings.BtnX2CoinCompleteMission, false);
    });
  }
  menu.CheckingDayPlaying();
}

void MissionSet::ShowX2CoinButton() { Show(settings.BtnX2CoinCompleteMission, true); }

void MissionSet::DropPartialAtOnceProgress() {
  if (loaded_ && AtOnce() && !IsComplete() && Progress() != 0.0f) SetProgress(0.0f);
}

// Without a profile progress and target both read as 0, which would compare as met; loaded_ rules
// that out before a mission is loaded.
bool MissionSet::IsComplete() const { return loaded_ && Progress() >= Target(); }

// The stored mission.

std::optional<GoalType> MissionSet::CurrentGoal() const {
  // Before loading, _MissionType is only its default and must not pass for a real goal.
  if (!loaded_) return std::nullopt;
  return _MissionType;
}

float MissionSet::GoalValue() const { return Target(); }

std::string MissionSet::BonePart() const {
  const Func* profile = world().GetService<Func>();
  return profile ? profile->PartBreakBoneMission() : std::string();
}

float MissionSet::Progress() const {
  const Func* profile = world().GetService<Func>();
  const float progress = profile ? profile->MissionSaveCurrentCount() : 0.0f;
  // A damaged save could hold any number; one that is not finite counts as none.
  return std::isfinite(progress) ? progress : 0.0f;
}

// Ignored until Load has checked the stored mission.
void MissionSet::AddProgress(float amount) {
  if (loaded_) SetProgress(Progress() + amount);
}

// Stores the value without a cap, so progress may pass the target, as in 12 of 10, and still count
// as met.
void MissionSet::SetProgress(float progress) {
  if (Func* profile = world().GetService<Func>()) profile->SetMissionSaveCurrentCount(progress);
}

bool MissionSet::AtOnce() const {
  const Func* profile = world().GetService<Func>();
  return profile && profile->OneTimeMission() == 1;
}

float MissionSet::Target() const {
  const Func* profile = world().GetService<Func>();
  return profile ? profile->MissionSaveEndCount() : 0.0f;
}

int MissionSet::Reward() const {
  const Func* profile = world().GetService<Func>();
  return profile ? profile->CoinGetAfterCompleteMission() : 0;
}

}  // namespace bf
