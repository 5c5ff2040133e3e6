/*
 * Drives the game scene's screens by switching panel objects on and off; no variable records the
 * current screen, so the panels' active flags are the state that Back, Update and the toggles
 * read. Entering a run, pausing and opening a panel take effect at once. Leaving a run or the map,
 * resuming and closing the settings go through InterAds, which unpauses and then runs the rest as
 * a callback. Those callbacks hold a Ref to the menu and look it up again, because it may be gone
 * by then. Other controllers are fetched from the world at each use and may be absent.
 */
#include "menus/MainMenuCTL.h"

#include "game/ControlBindings.h"
#include "game/PlayerSwitches.h"
#include "localization/LanguageCTL.h"
#include "menus/CoinDisplay.h"
#include "menus/LevelCTL.h"
#include "menus/MenuPeers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunWidgets.h"
#include "services/AdCheo.h"
#include "services/BridgeController.h"
#include "services/NoVideoNotice.h"

namespace bf {

namespace {

using M = MainMenuCTL;
using S = MainMenuCTL::Settings;
// The strings are the names under which fields and methods are registered, so a string has to stay
// as it is when the C++ member behind it is renamed. Registration happens as the initialiser of
// this constant, during static initialisation.
const bool kRegistered = ComponentRegistrar<M>("MainMenuCTL")
                             .Field("_PnlMainMenu", &M::settings, &S::_PnlMainMenu)
                             .Field("_PnlAnimShowMainMenu", &M::settings, &S::_PnlAnimShowMainMenu)
                             .Field("_PnlSelectStage", &M::settings, &S::_PnlSelectStage)
                             .Field("_BGTron", &M::settings, &S::_BGTron)
                             .Field("_PnlGamePlay", &M::settings, &S::_PnlGamePlay)
                             .Field("_PnlUiGamePlay", &M::settings, &S::_PnlUiGamePlay)
                             .Field("_PnlPause", &M::settings, &S::_PnlPause)
                             .Field("_PnlSetting", &M::settings, &S::_PnlSetting)
                             .Field("_Pnlrate", &M::settings, &S::_Pnlrate)
                             .Field("_AnimMainMenu", &M::settings, &S::_AnimMainMenu)
                             .Field("_AnimLevelSelect", &M::settings, &S::_AnimLevelSelect)
                             .Field("_AnimGamePlay", &M::settings, &S::_AnimGamePlay)
                             .Field("_AnimGamePause", &M::settings, &S::_AnimGamePause)
                             .Field("_AnimSetting", &M::settings, &S::_AnimSetting)
                             .Field("_AnimRate", &M::settings, &S::_AnimRate)
                             .Field("_AllTweenEndGamePlay", &M::settings, &S::_AllTweenEndGamePlay)
                             .Field("_AllTweenVehicleShop", &M::settings, &S::_AllTweenVehicleShop)
                             .Field("_AllTweenStickShop", &M::settings, &S::_AllTweenStickShop)
                             .Field("_AllTweenPropShop", &M::settings, &S::_AllTweenPropShop)
                             .Field("_AudioClick", &M::settings, &S::_AudioClick)
                             .Field("_TxtSoundOn", &M::settings, &S::_TxtSoundOn)
                             .Field("_TxtSoundOff", &M::settings, &S::_TxtSoundOff)
                             .Field("_CircleMoveSound", &M::settings, &S::_CircleMoveSound)
                             .Field("_TxtSlowOn", &M::settings, &S::_TxtSlowOn)
                             .Field("_TxtSlowOff", &M::settings, &S::_TxtSlowOff)
                             .Field("_CircleMoveSlow", &M::settings, &S::_CircleMoveSlow)
                             .Field("_TxtRate", &M::settings, &S::_TxtRate)
                             .Field("_TxtLikeus", &M::settings, &S::_TxtLikeus)
                             .Field("_Coins", &M::settings, &S::_Coins)
                             .Field("_PlayShowcase", &M::settings, &S::_PlayShowcase)
                             .Method("ClickButton", &M::ClickButton)
                             .Method("PlayTweenShop", &M::PlayTweenShop)
                             .Method("PlayTweenEndGame", &M::PlayTweenEndGame)
                             .Method("ShowGamePlay", &M::ShowGamePlay)
                             .Method("BackToMenu", &M::BackToMenu)
                             .Method("LevelSelectShow", &M::LevelSelectShow)
                             .Method("ActivePause", &M::ActivePause)
                             .Method("ActiveSetting", &M::ActiveSetting)
                             .Method("Back", &M::Back)
                             .Method("ChangeSoundOnOff", &M::ChangeSoundOnOff)
                             .Method("ChangeSlowOnOff", &M::ChangeSlowOnOff)
                             .Method("ActivePnlRate", &M::ActivePnlRate)
                             .Method("RateEndGame", &M::RateEndGame)
                             .Method("Rate", &M::Rate)
                             .Method("Share", &M::Share)
                             .Register();

// The coins rating the game pays when the remote configuration says so.
constexpr int kRateReward = 555;
constexpr float kRateRewardLabelDelay = 3.0f;

// A panel that is not set counts as hidden, so the toggles below then take their opening branch.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// One of the two settings switches: which label shows, and where the knob is.
void ShowSwitch(float stored, const Ref<GameObject>& on, const Ref<GameObject>& off, TweenPosition* knob) {
  if (stored != 1.0f && stored != -1.0f) return;  // anything else stays as scene data placed it
  const bool isOn = stored == 1.0f;
  Show(on, isOn);
  Show(off, !isOn);
  // Position 0 of the knob's tween is its start, the on side, and 1 is its end. Sampling places
  // the knob there without playing the movement.
  if (knob) knob->Sample(isOn ? 0.0f : 1.0f);
}

// Flips a switch's look from `stored` to its opposite.
void FlipSwitch(float stored, const Ref<GameObject>& on, const Ref<GameObject>& off, TweenPosition* knob) {
  // `stored` is the value before the change. From 1 (on) the knob plays forward to the off end,
  // and from -1 (off) it plays back to the on end. The callers store the opposite value
  // afterwards.
  if (stored == 1.0f) {
    Show(off, true);
    Show(on, false);
    if (knob) knob->Replay();
  } else if (stored == -1.0f) {
    Show(on, true);
    Show(off, false);
    if (knob) knob->PlayReverse();
  }
}

}  // namespace

// Registered under two types: the menus look up the class itself through MenuPeers, while other
// features know only the MainMenuCalls interface. OnDestroy has to withdraw both, or the world
// would keep handing out a pointer to a destroyed menu.
void MainMenuCTL::Awake() {
  world().ProvideService<MainMenuCTL>(this);
  world().ProvideService<MainMenuCalls>(this);
  LanguageCTL::AddButtonClick(*this, [this] { ClickButton(); });
}

void MainMenuCTL::OnDestroy() {
  world().WithdrawService<MainMenuCalls>(this);
  world().WithdrawService<MainMenuCTL>(this);
}

void MainMenuCTL::Start() {
  if (BridgeController* bridge = Bridge(world())) bridge->isLoadGameSuccess = true;
  // The time scale is not part of this object, so a 0 left behind by an earlier pause is cleared
  // here before the scene is used.
  Time::SetTimeScale(1.0f);
  SetCoin(0, 0.0f);
  StartShowInSetting();
  if (BridgeController* bridge = Bridge(world())) bridge->LoadNative(0);
}

void MainMenuCTL::Update() {
  if (Input::GetKeyDown(Key::Escape)) Back();
  // The pause binding (P, a pad's Start) pauses and resumes a run; over the settings it does nothing.
  if (ControlBindings::Of(world()).Pressed(GameAction::Pause) && RunScreenShown() && !Shown(settings._PnlSetting)) {
    ActivePause();
  }
}

// Most handlers call this themselves in addition to their own work, so the sound check sits here
// and not with the callers.
void MainMenuCTL::ClickButton() {
  if (!SoundEnabled()) return;
  if (AudioSource* click = settings._AudioClick.Get()) click->PlayOneShot(click->clip);
}

// The one way out of a pause: panel, time scale and advert flag change together. Calling it when
// nothing is paused does no harm, which the advert wrappers rely on, since they call it after
// adverts shown outside a run too.
void MainMenuCTL::Unpause() {
  Show(settings._PnlPause, false);
  Time::SetTimeScale(1.0f);
  IsAdShow = false;
}

void MainMenuCTL::InterAds(const std::string& placement, std::function<void()> onClosed) {
  IsAdShow = true;
  // Unpause comes before the caller's callback, so a callback that sets the time scale or a panel
  // has the last word. The callback runs even if the menu was destroyed while the advert was up,
  // hence the callers' own check of their Ref.
  auto closed = [self = Ref<MainMenuCTL>(this), onClosed = std::move(onClosed)] {
    if (MainMenuCTL* menu = self.Get()) menu->Unpause();
    if (onClosed) onClosed();
  };
  if (BridgeController* bridge = Bridge(world())) {
    bridge->ShowInterstitial(placement, std::move(closed), false);
  } else {
    // Runs within this call, so without an advert layer the callback has finished before InterAds
    // returns. With one, code after InterAds must not count on the callback having run.
    closed();  // no advert layer: the interstitial counts as closed
  }
}

void MainMenuCTL::RewardAds(std::function<void()> onRewarded, std::function<void()> /*onClosed*/) {
  IsAdShow = true;
  BridgeController* bridge = Bridge(world());
  if (!bridge) return;
  // The player pressed for a video: say that none is there rather than nothing.
  if (!bridge->IsRewardReady()) NoVideoNotice::Show(world());
  // The request is made even after the notice above. On a reward the game is unpaused first, then
  // the caller pays out.
  bridge->ShowRewarded("", [self = Ref<MainMenuCTL>(this), onRewarded = std::move(onRewarded)] {
    if (MainMenuCTL* menu = self.Get()) menu->Unpause();
    if (onRewarded) onRewarded();
  });
}

// The coin calls from here down pass straight to the CoinDisplay. Without one set in the scene
// data they are dropped, and no balance is kept here.
void MainMenuCTL::SetCoin(int coin, float delay) {
  if (CoinDisplay* coins = settings._Coins.Get()) coins->SetCoin(coin, delay);
}

void MainMenuCTL::ShowPnlCoin(int textCoin) {
  if (CoinDisplay* coins = settings._Coins.Get()) coins->ShowPnlCoin(textCoin);
}

void MainMenuCTL::StartAnimCoin(const Vec3& from, bool havezone, const Vec3& zone) {
  if (CoinDisplay* coins = settings._Coins.Get()) coins->StartAnimCoin(from, havezone, zone);
}

void MainMenuCTL::SpawnEffectCoin(const Vec3& from, bool havezone, const Vec3& zone) {
  if (CoinDisplay* coins = settings._Coins.Get()) coins->SpawnEffectCoin(from, havezone, zone);
}

void MainMenuCTL::SetLabelCoinsActive(bool value) {
  if (CoinDisplay* coins = settings._Coins.Get()) coins->SetLabelCoinsActive(value);
}

void MainMenuCTL::PlayTween(const std::vector<Ref<GameObject>>& list) {
  for (const Ref<GameObject>& node : list) {
    GameObject* object = node.Get();
    if (!object) continue;
    // A node may carry several tweens. Position and scale are put back to their start values
    // before the replay, so a node left at the end of its last animation does not begin from
    // there; other kinds of tween are only replayed.
    for (Tween* tween : object->GetComponents<Tween>()) {
      if (auto* move = dynamic_cast<TweenPosition*>(tween)) object->transform().SetLocalPosition(move->from);
      if (auto* grow = dynamic_cast<TweenScale*>(tween)) object->transform().SetLocalScale(grow->from);
      tween->Replay();
    }
  }
}

void MainMenuCTL::PlayTweenShop(int shop) {
  switch (shop) {
    case 1:
      PlayTween(settings._AllTweenVehicleShop);
      break;
    case 2:
      PlayTween(settings._AllTweenStickShop);
      break;
    case 3:
      PlayTween(settings._AllTweenPropShop);
      break;
    default:
      break;
  }
}

void MainMenuCTL::PlayTweenEndGame() { PlayTween(settings._AllTweenEndGamePlay); }

// These three queries read the panels directly, so anything that switches a panel also changes
// what Escape and the pause binding do.
bool MainMenuCTL::MainMenuShown() const { return Shown(settings._PnlMainMenu); }
bool MainMenuCTL::MapScreenShown() const { return Shown(settings._PnlSelectStage); }
bool MainMenuCTL::RunScreenShown() const { return Shown(settings._PnlGamePlay); }

void MainMenuCTL::ShowGamePlay() {
  Show(settings._PnlGamePlay, true);
  Show(settings._PnlUiGamePlay, true);
  Show(settings._PnlSelectStage, false);
  Show(settings._PnlAnimShowMainMenu, false);
  Show(settings._PnlMainMenu, false);
  PlayTween(settings._AnimGamePlay);
  // The run starts only after its screen has been switched on and the map and main menu switched
  // off. Without a run controller the screen still changes, but nothing starts.
  if (GamePlayCTL* run = Run(world())) run->StartGame();
  ClickButton();
  if (BridgeController* bridge = Bridge(world())) bridge->LoadNative(1);
}

// Goes both ways between main menu and map, depending on whether the map is up when it is called.
// Towards the map everything changes at once, without an advert; towards the main menu the map is
// taken down only when the interstitial has closed.
void MainMenuCTL::LevelSelectShow() {
  const bool fromMapScreen = MapScreenShown();
  // Flipped in both directions and before any advert, so on the way home the main menu panel is
  // already on while the map still waits for the callback.
  Show(settings._PnlMainMenu, !Shown(settings._PnlMainMenu));
  if (fromMapScreen) {
    InterAds("backtohome", [self = Ref<MainMenuCTL>(this)] {
      MainMenuCTL* menu = self.Get();
      if (!menu) return;
      Show(menu->settings._PnlSelectStage, false);
      Show(menu->settings._PnlAnimShowMainMenu, true);
      menu->StartShowcase();
      menu->PlayTween(menu->settings._AnimMainMenu);
      Show(menu->settings._BGTron, false);
      if (BridgeController* bridge = Bridge(menu->world())) bridge->LoadNative(0);
    });
  } else {
    Show(settings._PnlSelectStage, true);
    Show(settings._PnlAnimShowMainMenu, false);
    PlayTween(settings._AnimLevelSelect);
    Time::SetTimeScale(1.0f);
    if (LevelCTL* catalogue = Catalogue(world())) catalogue->AnimShowBtnLevelMap();
    Show(settings._BGTron, true);
    if (AdCheo* cross = world().GetService<AdCheo>()) cross->CloseVideo();
  }
  ClickButton();
}

// Leaves the run for the map screen, not the main menu. The whole change sits in the callback, so
// the run and its panels stay in place until the interstitial has closed.
void MainMenuCTL::BackToMenu() {
  InterAds("backtomenu", [self = Ref<MainMenuCTL>(this)] {
    MainMenuCTL* menu = self.Get();
    if (!menu) return;
    const Settings& s = menu->settings;
    Show(s._PnlGamePlay, false);
    Show(s._PnlUiGamePlay, false);
    Show(s._PnlPause, false);
    Show(s._PnlSelectStage, true);
    Show(s._BGTron, true);
    if (GamePlayCTL* run = Run(menu->world())) {
      run->AbandonRun();
      // The run decides by its own count whether this return should bring up a map suggestion; the
      // catalogue is asked only when it says yes.
      if (run->CountReturnToMenu()) {
        if (LevelCTL* catalogue = Catalogue(menu->world())) catalogue->SetSuggestMap();
      }
      run->PlaySoundNhacNen(true, false);
    }
    Time::SetTimeScale(1.0f);
    menu->ClickButton();
    if (BridgeController* bridge = Bridge(menu->world())) bridge->HideNative();
    if (AdCheo* cross = menu->world().GetService<AdCheo>()) cross->CloseVideo();
  });
  // Stands outside the callback, so the day is reported even if the advert never tells that it
  // closed.
  CheckingDayPlaying();
}

// Toggles by the panel's state. Pausing is immediate, while resuming waits for the interstitial,
// so the game stays frozen behind the advert. The wrapper has already unpaused when the callback
// does it again; the second call changes nothing.
void MainMenuCTL::ActivePause() {
  if (Shown(settings._PnlPause)) {
    InterAds("resume", [self = Ref<MainMenuCTL>(this)] {
      if (MainMenuCTL* menu = self.Get()) menu->Unpause();
    });
  } else {
    Show(settings._PnlPause, true);
    PlayTween(settings._AnimGamePause);
    Time::SetTimeScale(0.0f);
  }
  ClickButton();
  CheckingDayPlaying();
}

void MainMenuCTL::ActiveSetting() {
  ClickButton();
  BridgeController* bridge = Bridge(world());
  if (Shown(settings._PnlSetting)) {
    // InterAds unpauses on closing, so leaving the settings while a run is paused also hides the
    // pause panel and lets time run again.
    InterAds("settingclose", [self = Ref<MainMenuCTL>(this)] {
      MainMenuCTL* menu = self.Get();
      if (!menu) return;
      Show(menu->settings._PnlSetting, false);
      if (BridgeController* b = Bridge(menu->world())) b->HideNative();
    });
  } else {
    Show(settings._PnlSetting, true);
    PlayTween(settings._AnimSetting);
    if (bridge) bridge->ShowNative();
  }
}

// With a daily bonus due, both the main menu and the view behind it stay hidden and the showcase
// is not started; without one all three come up together.
void MainMenuCTL::ShowPnlMainMenuIfHaveDaily(bool havedailybonus) {
  Show(settings._PnlMainMenu, !havedailybonus);
  Show(settings._PnlAnimShowMainMenu, !havedailybonus);
  if (!havedailybonus) StartShowcase();
}

void MainMenuCTL::StartShowcase() {
  if (!settings._PlayShowcase) return;
  if (GamePlayCTL* run = Run(world())) run->AnimShowMainMenu();
}

void MainMenuCTL::OnApplicationPause(bool paused) {
  if (!paused || !RunScreenShown()) return;
  // An advert covering the app also sends it to the background. The run is then not paused here,
  // as closing the advert has its own handling.
  if (const BridgeController* bridge = Bridge(world()); bridge && bridge->resumeFromAds) return;
  // Sets the paused state outright where ActivePause would toggle it, so losing focus during a
  // pause cannot resume the run.
  Show(settings._PnlPause, true);
  PlayTween(settings._AnimGamePause);
  Time::SetTimeScale(0.0f);
}

// Closes at most one panel of the run and tells whether it did; false lets Back go on to pause.
// The panels are tested in a fixed order, so with two of them up the earlier one goes first.
bool MainMenuCTL::CloseRunPanel() {
  GamePlayCTL* run = Run(world());
  if (!run) return false;
  const RunWidgets& widgets = run->widgets;
  if (Shown(widgets._PnlVehicle)) {
    // Called only while the panel is up, where this and the stick shop call below are relied on to
    // take it down again.
    run->ShowPnlVehicle();
  } else if (Shown(widgets._PnlStickShop)) {
    run->ShowStickShop();
  } else if (Shown(widgets._PnlProp)) {
    run->UnActivePnlProp();
  } else if (Shown(widgets._ButtonPropDone)) {
    run->DoneProp();
  } else {
    return false;
  }
  return true;
}

void MainMenuCTL::Back() {
  LevelCTL* catalogue = Catalogue(world());
  // One press acts on one layer: the first match wins, from the panels that can lie over a screen
  // down to the screens themselves. Opening a new overlay panel therefore needs a branch above the
  // screen checks. With just the main menu up, nothing matches and the press is ignored.
  if (Shown(settings._PnlSetting)) {
    ActiveSetting();
  } else if (Shown(settings._Pnlrate)) {
    // The run gets to handle the postponed rating itself; only without a run is the panel simply
    // hidden.
    if (GamePlayCTL* run = Run(world())) {
      run->LaterRate();
    } else {
      ActivePnlRate(false);
    }
  } else if (catalogue && catalogue->SuggestionShown()) {
    catalogue->Later();
  } else if (RunScreenShown()) {
    if (!CloseRunPanel()) ActivePause();
  } else if (MapScreenShown()) {
    // An open level on the map is closed first. Only when there was none does the press lead home,
    // through LevelSelectShow and its interstitial.
    if (!(catalogue && catalogue->CloseOpenLevel())) LevelSelectShow();
  }
}

void MainMenuCTL::StartShowInSetting() {
  const Func* profile = Profile(world());
  if (!profile) return;
  ShowSwitch(profile->Sound(), settings._TxtSoundOn, settings._TxtSoundOff, settings._CircleMoveSound.Get());
  ShowSwitch(profile->Slow(), settings._TxtSlowOn, settings._TxtSlowOff, settings._CircleMoveSlow.Get());
}

void MainMenuCTL::ChangeSoundOnOff() {
  ClickButton();  // with the setting as it was: switching sound off still clicks
  Func* profile = Profile(world());
  if (!profile) return;
  // Read once, so that labels, music and the new value all follow from the same old value. From 1
  // the off label shows, the music call gets false and -1 is stored; from -1 it is the reverse.
  const float stored = profile->Sound();
  FlipSwitch(stored, settings._TxtSoundOn, settings._TxtSoundOff, settings._CircleMoveSound.Get());
  if (GamePlayCTL* run = Run(world())) {
    if (stored == 1.0f) run->PlaySoundNhacNen(false, false);
    if (stored == -1.0f) run->PlaySoundNhacNen(true, true);
  }
  profile->SetSound(-stored);
}

void MainMenuCTL::ChangeSlowOnOff() {
  ClickButton();
  Func* profile = Profile(world());
  if (!profile) return;
  const float stored = profile->Slow();
  FlipSwitch(stored, settings._TxtSlowOn, settings._TxtSlowOff, settings._CircleMoveSlow.Get());
  // The switch holds 1 for on and -1 for off, so changing the sign is the whole toggle.
  profile->SetSlow(-stored);
}

void MainMenuCTL::ActivePnlRate(bool active) {
  Show(settings._Pnlrate, active);
  // Hiding needs no more; the two texts are chosen afresh at each opening, so a changed remote
  // configuration shows the next time.
  if (!active) return;
  PlayTween(settings._AnimRate);
  const BridgeController* bridge = Bridge(world());
  const bool paysCoins = bridge && bridge->IsRewardRateGame();
  Show(settings._TxtRate, paysCoins);
  Show(settings._TxtLikeus, !paysCoins);
}

void MainMenuCTL::RateEndGame() {
  Func* profile = Profile(world());
  BridgeController* bridge = Bridge(world());
  if (profile && bridge && !profile->IsRate()) {
    // Marked before the request goes out, so a second press does not ask again or pay twice. If
    // the profile or the bridge is missing, the mark is not set and a later press can still ask.
    profile->SetIsRate(true);
    bridge->RateGame([self = Ref<MainMenuCTL>(this)] {
      MainMenuCTL* menu = self.Get();
      const BridgeController* b = menu ? Bridge(menu->world()) : nullptr;
      // Whether coins are due is asked when the callback comes, not when the button was pressed.
      if (!b || !b->IsRewardRateGame()) return;
      // The amount is passed as -555 to SetCoin but as 555 to ShowPnlCoin: the two calls take a
      // payout with opposite signs.
      menu->SetCoin(-kRateReward, kRateRewardLabelDelay);
      menu->ShowPnlCoin(kRateReward);
    });
  }
  ClickButton();
  Show(settings._Pnlrate, false);
}

void MainMenuCTL::Rate() {
  ClickButton();
  // Unlike RateEndGame this passes no callback and leaves the profile's mark alone, so it pays
  // nothing and can be repeated.
  if (BridgeController* bridge = Bridge(world())) bridge->RateGame();
}

void MainMenuCTL::Share() {
  ClickButton();
  if (BridgeController* bridge = Bridge(world())) bridge->ShareGame();
}

void MainMenuCTL::CheckingDayPlaying() {
  // The flag limits the report to once per menu object, however often a pause or a return to the
  // map calls this. It is set only after the clock has confirmed a new day, so an early call made
  // without a clock does not use up the report.
  if (isDayPlaying || !FirstLaunchOfNewDay(world())) return;
  isDayPlaying = true;
  SettingsStore& store = bf::Settings();  // the store, not this class's Settings
  // A missing entry counts as 0, so the first report is day 1; a stored 4 becomes 5 and is sent as
  // the text "5".
  const int days = store.GetInt("days_played", 0) + 1;
  store.SetInt("days_played", days);
  if (BridgeController* bridge = Bridge(world())) bridge->SetPropertyDayPlayed(std::to_string(days));
}

}  // namespace bf
