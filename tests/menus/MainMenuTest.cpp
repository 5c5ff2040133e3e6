/*
 * Walks through the game's screens as a player would: main menu, map screen, run, pause, settings,
 * rating and suggested maps. Each test calls Open itself, because some must first write settings
 * that the screens read at the start. From there the tests call the handlers behind the buttons,
 * or send input events, and check which panels show, what the profile holds and what the recorded
 * audio and the advert bridge received. Runs begin with Play and are left with BackFromARun, which
 * also gives the menu a frame to settle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CommandLine.h"
#include "app/GameClock.h"
#include "hazards/Map.h"
#include "menus/MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenPosition.h"
#include "ragdoll/StickMan.h"
#include "services/NoVideoNotice.h"
#include "support/RecordingAudio.h"
#include "time/MyTime.h"

namespace bf {
namespace {

class Screens : public test::MenuFixture {
 protected:
  // Counts every click recorded since the fixture was built, so a test has to compare with a count
  // taken beforehand.
  int Clicks() const {
    return static_cast<int>(std::count_if(played_->begin(), played_->end(),
                                          [](const auto& p) { return p.clip == "Sounds/UI/click"; }));
  }
  AudioSource* Music() const {
    GameObject* music = world_.Find("Music");
    return music ? music->GetComponent<AudioSource>() : nullptr;
  }
  // A map of the map screen played, as its play button does.
  void Play(int mapId) { ASSERT_TRUE(StartRun(world_, mapId)); }
  // The pause panel's way back to the map screen.
  void BackFromARun() {
    menu_->BackToMenu();
    Frames(1);
  }

  // The initialiser runs after the base fixture has built the world and before the test body calls
  // Open, so sounds played during opening are recorded too.
  std::shared_ptr<std::vector<test::RecordingAudio::Played>> played_ = test::RecordingAudio::Install(world_);
};

TEST_F(Screens, TheGameOpensAtTheMainMenu) {
  Open();
  EXPECT_TRUE(menu_->MainMenuShown());
  EXPECT_FALSE(menu_->MapScreenShown());
  EXPECT_FALSE(menu_->RunScreenShown());
  EXPECT_TRUE(Shown(menu_->settings._PnlAnimShowMainMenu)) << "the map behind the main menu";
  menu_->LevelSelectShow();
  EXPECT_TRUE(menu_->MapScreenShown());
  EXPECT_FALSE(menu_->MainMenuShown());
  menu_->LevelSelectShow();
  Frames(1);
  EXPECT_TRUE(menu_->MainMenuShown());
  EXPECT_FALSE(menu_->MapScreenShown());
}

TEST_F(Screens, TheSoundSwitchClicksWithTheSettingAsItWasAndTakesTheMusicAlong) {
  Open();
  ASSERT_EQ(profile_->Sound(), 1.0f);
  ASSERT_TRUE(Music() && Music()->isPlaying());
  const int before = Clicks();
  // Switching off clicks because the sound is still on when the click is played. Switching on is
  // silent for the same reason: the setting is still off at that moment. The profile stores the
  // two states as 1 and -1.
  menu_->ChangeSoundOnOff();
  EXPECT_EQ(Clicks(), before + 1) << "switching sound off still clicks";
  EXPECT_EQ(profile_->Sound(), -1.0f);
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_TRUE(Shown(menu_->settings._TxtSoundOff));
  EXPECT_FALSE(Shown(menu_->settings._TxtSoundOn));
  menu_->ChangeSoundOnOff();
  EXPECT_EQ(Clicks(), before + 1) << "switching it on again is silent";
  EXPECT_EQ(profile_->Sound(), 1.0f);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_TRUE(Shown(menu_->settings._TxtSoundOn));
}

TEST_F(Screens, SwitchesShowTheStoredSettingsWhenTheGameStarts) {
  // Both settings have to be in the store before Open, since the switches take their state from it
  // when the game starts.
  world_.GetService<SettingsStore>()->SetString("New", "Choi Lan dau ne");  // not a first launch
  world_.GetService<SettingsStore>()->SetFloat("Slow", -1.0f);
  Open();
  EXPECT_TRUE(Shown(menu_->settings._TxtSoundOn));
  EXPECT_FALSE(Shown(menu_->settings._TxtSlowOn));
  EXPECT_TRUE(Shown(menu_->settings._TxtSlowOff));
  const TweenPosition* knob = menu_->settings._CircleMoveSlow.Get();
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->transform().localPosition(), knob->to) << "an off switch has its knob at the off place";
  menu_->ChangeSlowOnOff();
  EXPECT_EQ(profile_->Slow(), 1.0f);
}

TEST_F(Screens, TheFifthReturnToTheMapScreenSuggestsALockedMapAndStartsCountingAgain) {
  Open();
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    Play(1);
    BackFromARun();
    EXPECT_TRUE(menu_->MapScreenShown());
    EXPECT_EQ(catalogue_->SuggestionShown(), i == 5);
    // The counter reads 1, 2, 3, 4 after the first four returns and is back at 0 on the fifth, the
    // one that brings up the suggestion.
    EXPECT_EQ(run_->countSuggestBackMenu(), i % 5);
  }
  EXPECT_EQ(run_->countSuggestEndGame(), 0);
  ASSERT_TRUE(catalogue_->ThisMapSuggest);
  const Map* suggested = catalogue_->ThisMapSuggest.Root()->GetComponent<Map>();
  ASSERT_NE(suggested, nullptr);
  EXPECT_GT(suggested->ID, 1) << "only a locked map is suggested";
  EXPECT_LT(suggested->ID, profile_->_AllMapCount()) << "the last map never is";
  catalogue_->Later();
  EXPECT_FALSE(catalogue_->SuggestionShown());
}

TEST_F(Screens, PlayingTheSuggestedMapAfterAVideoOpensATrialRun) {
  Open();
  catalogue_->SetSuggestMap();
  ASSERT_TRUE(catalogue_->SuggestionShown());
  // Kept before playing, because the suggestion is closed by the time the run's map is compared
  // with it.
  const int suggested = catalogue_->ThisMapSuggest.Root()->GetComponent<Map>()->ID;
  catalogue_->PlayNowSuggest();
  EXPECT_TRUE(catalogue_->SuggestionShown()) << "no reward, no run";
  bridge_->rewardGranted = true;
  catalogue_->PlayNowSuggest();
  Frames(1);
  EXPECT_FALSE(catalogue_->SuggestionShown());
  EXPECT_TRUE(menu_->RunScreenShown());
  ASSERT_TRUE(run_->MapCurrent());
  EXPECT_EQ(run_->MapCurrent()->ID, suggested);
  EXPECT_TRUE(run_->IsTestMap());
}

TEST_F(Screens, AVideoButtonWithNoVideoReadySaysSoForAMoment) {
  Open();
  int paid = 0;
  // With no reward granted the callback must not run, and the notice service exists only while the
  // message is up.
  menu_->RewardAds([&] { ++paid; });
  EXPECT_EQ(paid, 0);
  ASSERT_NE(world_.GetService<NoVideoNotice>(), nullptr);
  // Turns the notice's length into frames at sixty a second, with two to spare because the cast
  // drops a fraction of a frame.
  Frames(static_cast<int>(NoVideoNotice::kSeconds * 60.0f) + 2);
  EXPECT_EQ(world_.GetService<NoVideoNotice>(), nullptr);
  bridge_->rewardGranted = true;
  menu_->RewardAds([&] { ++paid; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(world_.GetService<NoVideoNotice>(), nullptr);
}

TEST_F(Screens, LeavingARunAbandonsIt) {
  Open();
  Play(1);
  Frames(2);
  run_->ClickForce();
  run_->UnClick();
  Frames(10);
  ASSERT_TRUE(run_->IsStartGame());
  run_->_End();  // the body came to rest: the countdown runs
  BackFromARun();
  EXPECT_FALSE(run_->IsStartGame());
  EXPECT_FALSE(run_->settings._ParentInstantiate->activeSelf()) << "the run's objects are hidden";
  const float coins = profile_->Coin();
  // Points and an end that arrive after leaving must change nothing. The wait below gives a
  // countdown time to show itself, both the one begun before leaving and the one asked for here.
  run_->AddScore(100000, ScoreEnum::Regular);
  run_->_End();
  Seconds(6.0f);
  EXPECT_EQ(run_->Score(), 0) << "no points for an abandoned run";
  EXPECT_FALSE(run_->IsComplete()) << "its countdown never ends it";
  EXPECT_EQ(profile_->Coin(), coins);
  EXPECT_TRUE(menu_->MapScreenShown());
  // A new run has to lift what leaving put in place, so the hidden objects come back and points
  // count again.
  Play(2);
  Frames(1);
  EXPECT_TRUE(run_->settings._ParentInstantiate->activeSelf());
  run_->AddScore(10, ScoreEnum::Regular);
  EXPECT_EQ(run_->Score(), 10) << "the next run scores again";
}

TEST_F(Screens, PauseStopsTimeAndEveryWayOutUnpauses) {
  Open();
  Play(1);
  menu_->ActivePause();
  EXPECT_TRUE(Shown(menu_->settings._PnlPause));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The same call opens and closes the panel. Closing it asks for the advert named resume, while
  // leaving through BackToMenu asks for backtomenu, and both must bring the time scale back to 1.
  menu_->ActivePause();
  EXPECT_FALSE(Shown(menu_->settings._PnlPause));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(bridge_->interstitials.back(), "resume");
  menu_->ActivePause();
  menu_->BackToMenu();
  EXPECT_FALSE(Shown(menu_->settings._PnlPause));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(bridge_->interstitials.back(), "backtomenu");
}

TEST_F(Screens, GoingToTheBackgroundPausesARunUnlessAnAdvertSentItThere) {
  Open();
  // The advert flag is set before the game goes to the background and stays set through the
  // return, since either event may look at it. It is cleared at the end so that it does not carry
  // over into the next trip. Each event gets a frame of its own, so leaving is handled before
  // coming back.
  auto toBackgroundAndBack = [this](bool fromAdvert) {
    bridge_->resumeFromAds = fromAdvert;
    InputQueue::ApplicationPause(true);
    Frames(1);
    InputQueue::ApplicationPause(false);
    Frames(1);
    bridge_->resumeFromAds = false;
  };
  toBackgroundAndBack(false);
  EXPECT_FALSE(Shown(menu_->settings._PnlPause)) << "the main menu has nothing to pause";
  Play(1);
  toBackgroundAndBack(true);
  EXPECT_FALSE(Shown(menu_->settings._PnlPause)) << "back from an advert the run goes on";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  toBackgroundAndBack(false);
  EXPECT_TRUE(Shown(menu_->settings._PnlPause));
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Screens, RatingPaysOnceWhenTheRemoteSettingSaysSo) {
  world_.GetService<SettingsStore>()->SetString("New", "Choi Lan dau ne");
  world_.GetService<SettingsStore>()->SetInt("IsRewardRateGame", 1);
  Open();
  menu_->ActivePnlRate(true);
  EXPECT_TRUE(Shown(menu_->settings._TxtRate)) << "the prompt says rating pays";
  EXPECT_FALSE(Shown(menu_->settings._TxtLikeus));
  menu_->RateEndGame();
  EXPECT_FALSE(Shown(menu_->settings._Pnlrate));
  EXPECT_TRUE(profile_->IsRate());
  EXPECT_EQ(profile_->Coin(), 555.0f);
  // The same two calls again, now with the profile already marked as rated, must leave the balance
  // at 555.
  menu_->ActivePnlRate(true);
  menu_->RateEndGame();
  EXPECT_EQ(profile_->Coin(), 555.0f) << "a second rating pays nothing";
}

TEST_F(Screens, EscapeClosesTheTopPanelThenGoesBack) {
  Open();
  menu_->LevelSelectShow();
  MapButton(1)->ClickShowMap();
  ASSERT_TRUE(MapButton(1)->StartPanelOpen());
  menu_->Back();
  EXPECT_FALSE(MapButton(1)->StartPanelOpen()) << "first the open start panel";
  EXPECT_TRUE(menu_->MapScreenShown());
  menu_->Back();
  Frames(1);
  EXPECT_TRUE(menu_->MainMenuShown()) << "then the main menu";
  Play(1);
  run_->ShowPnlVehicle();
  ASSERT_TRUE(Shown(run_->widgets._PnlVehicle));
  // This step sends the real key through the input queue and needs a frame for it to be handled,
  // whereas the other steps call Back directly.
  InputQueue::KeyDown(Key::Escape);
  Frames(1);
  InputQueue::KeyUp(Key::Escape);
  EXPECT_FALSE(Shown(run_->widgets._PnlVehicle)) << "a shop closes first";
  EXPECT_FALSE(Shown(menu_->settings._PnlPause));
  menu_->Back();
  EXPECT_TRUE(Shown(menu_->settings._PnlPause)) << "then Escape pauses the run";
  // The settings open on top of the pause panel, so the next step back has to reach them first.
  menu_->ActiveSetting();
  menu_->Back();
  EXPECT_FALSE(Shown(menu_->settings._PnlSetting)) << "the settings panel is the top one";
  // Closing it goes through an advert, and every advert leaves the game unpaused.
  EXPECT_FALSE(Shown(menu_->settings._PnlPause));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Screens, TheFirstPlayOfANewDayIsCountedOnceALaunch) {
  Open();
  menu_->CheckingDayPlaying();
  // Without a clock service the call has to do nothing, which also shows that the counter starts
  // from 0.
  EXPECT_EQ(world_.GetService<SettingsStore>()->GetInt("days_played"), 0) << "no clock, no new day";
  StartGameClock(world_, LaunchOptions{}, false);
  Frames(2);
  ASSERT_TRUE(world_.GetService<MyTime>()->isFirstLoginNewDay()) << "a fresh save's launch opens a new day";
  // Three calls within one launch must raise the counter from 0 to 1 and send the user property
  // once.
  for (int i = 0; i < 3; ++i) menu_->CheckingDayPlaying();
  EXPECT_EQ(world_.GetService<SettingsStore>()->GetInt("days_played"), 1);
  const auto& events = bridge_->SentEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "user_property name=days_playing value=1"), 1);
}

}  // namespace
}  // namespace bf
