/*
 * Checks the Christmas event in two layers. The first tests work on plain functions that turn a
 * configured day and a current time into a day count, a window, a countdown target and a display
 * text. The later ones run the scene's panel on a chosen device date and look at its button, snow,
 * countdown and gift cards. Both layers rest on the same day count, which truncates toward zero
 * and so decides the exact second at which things begin and end.
 */
#include <gtest/gtest.h>

#include "game/SeasonalEvent.h"
#include "live/ChildNoel.h"
#include "live/NoelManager.h"
#include "live/NoelWindow.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "profile/CatalogueKind.h"
#include "profile/Func.h"
#include "support/LiveFixture.h"
#include "support/LogCapture.h"
#include "time/MyTime.h"

namespace bf {
namespace {

// The year here does not matter to the results: a clock in December 2026 is measured against
// Christmas 2026.
const DateTime kConfigured = DateTime::Civil(2022, 12, 25);

// Follows the three steps in order: find Christmas for the season of the given time, count whole
// days to it, then test that count against the window.
bool InWindow(const DateTime& now) { return IsInNoelWindow(WholeDaysToNoel(NoelDayOfSeason(kConfigured, now), now)); }

// The edges come from truncation. Midnight on 22 December is exactly 3 days ahead and out, while
// one second later the count drops to 2 and is in. The last second of 4 January still counts as
// -10, and midnight on the 5th is -11 and out.
TEST(NoelWindow, RunsFromJustAfterThe22ndToJustBeforeThe5thOfJanuary) {
  struct Case {
    DateTime now;
    bool in;
  };
  const Case cases[] = {
      {DateTime::Civil(2022, 12, 22, 0, 0, 0), false},
      {DateTime::Civil(2022, 12, 22, 0, 0, 1), true},
      {DateTime::Civil(2022, 12, 25, 0, 0, 0), true},
      {DateTime::Civil(2023, 1, 4, 23, 59, 59), true},
      {DateTime::Civil(2023, 1, 5, 0, 0, 0), false},
      // Christmas of the clock's own season, whatever year scene data names.
      {DateTime::Civil(2026, 12, 20, 10, 0, 0), false},
      {DateTime::Civil(2026, 12, 23, 12, 0, 0), true},
      {DateTime::Civil(2027, 1, 2, 8, 0, 0), true},
      {DateTime::Civil(2027, 1, 5, 0, 0, 0), false},
      {DateTime::Civil(2026, 7, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InWindow(c.now), c.in) << c.now.Year() << "-" << c.now.Month() << "-" << c.now.Day() << " "
                                     << c.now.Hour() << ":" << c.now.Minute() << ":" << c.now.Second();
  }
}

// Rounding down instead would give -11 for ten days and five hours past Christmas and -1 for five
// hours past it, which would move the end of the window.
TEST(NoelWindow, DaysToChristmasTruncateTowardZero) {
  const DateTime noel = DateTime::Civil(2026, 12, 25);
  EXPECT_EQ(WholeDaysToNoel(noel, noel - TimeSpan::FromDays(2) - TimeSpan::FromHours(23)), 2);
  EXPECT_EQ(WholeDaysToNoel(noel, noel + TimeSpan::FromDays(10) + TimeSpan::FromHours(5)), -10);
  EXPECT_EQ(WholeDaysToNoel(noel, noel + TimeSpan::FromHours(5)), 0);
}

// The target changes once the whole-day count reaches 0, which is a day before Christmas. At noon
// on 24 December 12 hours are left, so the count is 0 and the text already runs to 4 January, 10
// days and 12 hours away.
TEST(NoelWindow, TheCountdownTargetsChristmasThenTheEndOfTheEvent) {
  struct Case {
    DateTime now;
    DateTime target;
    const char* shown;
  };
  const Case cases[] = {
      {DateTime::Civil(2026, 12, 23, 12, 0, 0), DateTime::Civil(2026, 12, 25), "1day,12:00:00"},
      {DateTime::Civil(2026, 12, 24, 12, 0, 0), DateTime::Civil(2027, 1, 4), "10day,12:00:00"},
      {DateTime::Civil(2027, 1, 3, 23, 0, 0), DateTime::Civil(2027, 1, 4), "0day,01:00:00"},
      // From 4 January the countdown is over at once.
      {DateTime::Civil(2027, 1, 4, 6, 0, 0), DateTime::Civil(2027, 1, 4), "0day,00:00:00"},
  };
  for (const Case& c : cases) {
    const DateTime noel = NoelDayOfSeason(kConfigured, c.now);
    const DateTime target = NoelCountDownTarget(noel, WholeDaysToNoel(noel, c.now));
    EXPECT_EQ(target, c.target) << c.shown;
    EXPECT_EQ(NoelDisplayTime(target - c.now, ""), c.shown);
  }
}

// Negative spans are shown as zero too, so a countdown that has run out does not display a minus
// sign. The second argument is a format: left empty it gives the day form, while minutes and
// seconds turn 65 s into 01:05.
TEST(NoelWindow, SpansUnderASecondShowAsZero) {
  EXPECT_EQ(NoelDisplayTime(TimeSpan::FromSeconds(0.5), ""), "0day,00:00:00");
  EXPECT_EQ(NoelDisplayTime(TimeSpan::FromSeconds(-3.0), ""), "0day,00:00:00");
  EXPECT_EQ(NoelDisplayTime(TimeSpan::FromDays(3) + TimeSpan::FromSeconds(4 * 3600 + 5 * 60 + 6), ""),
            "3day,04:05:06");
  EXPECT_EQ(NoelDisplayTime(TimeSpan::FromSeconds(65), "mm\\:ss"), "01:05");
}

// The seasonal panel of the game's scene data on a chosen device date; the
// game clock is set elsewhere to show it plays no part. The menu button and
// snowfall are plain objects of the test.
class Noel : public test::LiveFixture {
 protected:
  // June is out of season, so a panel that shows must have gone by the date given to Open. The
  // button and snow start inactive, so seeing them active is the manager's doing.
  Noel() : LiveFixture(DateTime::Civil(2026, 6, 1), 0) {
    button_ = world_.CreateGameObject("BtnNoel");
    snow_ = world_.CreateGameObject("Snow");
    button_->SetActive(false);
    snow_->SetActive(false);
  }

  NoelManager& Open(DateTime deviceNow) {
    // The date is set before the scene is copied, and the button and snow are attached before the
    // first tick, so the manager's first frame already has what it needs.
    device_->SetLocal(deviceNow);
    GameObject* root = Copy("Scenes/Live/Noel");
    noel_ = root ? root->GetComponent<NoelManager>() : nullptr;
    EXPECT_NE(noel_, nullptr);
    noel_->settings.objButtonShowNoel = Ref<GameObject>(button_);
    noel_->settings.effectNoel = Ref<GameObject>(snow_);
    Seconds(kFrame);
    return *noel_;
  }
  std::string CountDown() const { return noel_->settings.labelCountDown->text(); }

  GameObject* button_ = nullptr;
  GameObject* snow_ = nullptr;
  NoelManager* noel_ = nullptr;
};

TEST_F(Noel, InTheWindowTheButtonAndSnowShowAndTheCountdownRuns) {
  NoelManager& noel = Open(DateTime::Civil(2026, 12, 23, 12, 0, 0));
  EXPECT_EQ(noel.DaysToNoel(), 1);
  EXPECT_TRUE(noel.CanRewardNoel());
  ASSERT_EQ(world_.GetService<SeasonalEvent>(), &noel);
  EXPECT_TRUE(button_->activeSelf());
  EXPECT_TRUE(snow_->activeSelf());
  // A frame has gone by on the device clock since 12:00:00.
  EXPECT_EQ(CountDown(), "Christmas in 1day,11:59:59");
  // Together with the first frame about 1.07 s have passed, which leaves 11:59:58.9 on top of the
  // day; the fraction is cut off.
  Seconds(1.05f);
  EXPECT_EQ(CountDown(), "Christmas in 1day,11:59:58");
  noel.ShowNoelPanel();
  EXPECT_TRUE(noel.settings.panelNoel->activeSelf());
  noel.CloseNoelPanel();
  // The panel is given time to close before it is expected to be inactive. Opening and closing
  // count as one menu click each.
  Seconds(1.0f);
  EXPECT_FALSE(noel.settings.panelNoel->activeSelf());
  EXPECT_EQ(menu_.clicks, 2);
}

// 20 December is four whole days ahead and so out of the window; the profile flag overrides that
// for the reward as well as for the button and snow.
TEST_F(Noel, OutOfTheWindowNothingShowsUnlessForcedOn) {
  for (bool forced : {false, true}) {
    if (noel_) world_.Destroy(&noel_->gameObject());
    profile_->_IsNoel = forced;
    button_->SetActive(false);
    NoelManager& noel = Open(DateTime::Civil(2026, 12, 20, 10, 0, 0));
    EXPECT_EQ(noel.CanRewardNoel(), forced);
    EXPECT_EQ(button_->activeSelf(), forced);
    EXPECT_EQ(snow_->activeSelf(), forced);
  }
}

TEST_F(Noel, TheDeviceClockDecidesNotTheGameClock) {
  GameObject* time = world_.CreateGameObject("MyTime");
  time->AddComponent<MyTime>();
  NoelManager& noel = Open(DateTime::Civil(2026, 12, 10));
  Seconds(0.1f);
  EXPECT_FALSE(noel.CanRewardNoel());
  // No frame passes before the next check, so the answer must come from the device clock at the
  // moment of asking, not from a value kept since opening.
  device_->SetLocal(DateTime::Civil(2026, 12, 26, 9, 0, 0));  // the player moves the device's date
  EXPECT_TRUE(noel.CanRewardNoel());
}

// Starts two seconds before the countdown's target at midnight on 4 January. Once it passes, the
// button and snow go, but the day count is still -10, so rewards remain available until the 5th.
TEST_F(Noel, TheCountdownEndingHidesTheButtonWhileTheShopsStillListTheItems) {
  NoelManager& noel = Open(DateTime::Civil(2027, 1, 3, 23, 59, 58));
  EXPECT_TRUE(button_->activeSelf());
  Seconds(3.5f);
  EXPECT_FALSE(button_->activeSelf());
  EXPECT_FALSE(snow_->activeSelf());
  EXPECT_TRUE(noel.CanRewardNoel());
}

TEST_F(Noel, AChristmasDayThatDoesNotReadIsLoggedAndTheTwentyFifthIsUsed) {
  device_->SetLocal(DateTime::Civil(2026, 12, 23, 12, 0, 0));
  GameObject* object = world_.CreateGameObject("Noel");
  // The object is inactive while the component is added, so the unreadable day is in place before
  // activation makes the manager read it.
  object->SetActive(false);
  NoelManager* noel = object->AddComponent<NoelManager>();
  noel->settings.noelDay = "2022-12-25";
  test::LogCapture log;
  object->SetActive(true);
  EXPECT_EQ(log.Count("does not read"), 1);
  EXPECT_EQ(noel->DaysToNoel(), 1);
  EXPECT_TRUE(noel->CanRewardNoel());
  EXPECT_EQ(log.Count("does not read"), 1) << "said once, not at every question";
}

// The first request is refused and gives nothing, the second is granted and adds the id once to
// the unlocked list. The third call finds the item owned and leaves the request count at 2.
TEST_F(Noel, ACardGivesItsItemAfterAWatchedVideo) {
  NoelManager& noel = Open(DateTime::Civil(2026, 12, 24));
  noel.ShowNoelPanel();
  Seconds(0.1f);
  ChildNoel* santa = nullptr;
  for (ChildNoel* card : noel.gameObject().GetComponentsInChildren<ChildNoel>()) {
    if (card->settings.kind == DailyType::StickMan) santa = card;
  }
  ASSERT_NE(santa, nullptr);
  EXPECT_FALSE(santa->IsOwned());
  EXPECT_TRUE(santa->settings.objButtonGet->activeSelf());
  menu_.rewardGranted = false;
  santa->GetItem();
  EXPECT_FALSE(santa->IsOwned());
  menu_.rewardGranted = true;
  santa->GetItem();
  EXPECT_TRUE(santa->IsOwned());
  const std::vector<int> men = UnlockedIds(*profile_, CatalogueKind::StickMan);
  EXPECT_EQ(std::count(men.begin(), men.end(), santa->settings.idReward), 1);
  EXPECT_FALSE(santa->settings.objButtonGet->activeSelf());
  EXPECT_TRUE(santa->settings.objOwned->activeSelf());
  santa->GetItem();
  EXPECT_EQ(menu_.rewardRequests, 2) << "an owned item asks for no video";
}

}  // namespace
}  // namespace bf
