/*
 * Opens the daily reward panel on chosen days and follows each launch from the stored date and
 * count to the coins or item paid. The panel decides in its first frame whether a new day has
 * begun, so stored values are written before Open. The profile and the menu outlive the panel,
 * which lets one test play several launches. Payment happens at once, while the reveal and the
 * claimed flag come later, so tests let time pass before checking them.
 */
#include <gtest/gtest.h>

#include "support/LiveFixture.h"
#include "support/LogCapture.h"
#include "live/DailyBonus.h"
#include "live/DailyBonusCTL.h"
#include "live/DailyPlan.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/CatalogueKind.h"
#include "profile/Func.h"
#include "time/DateFormat.h"
#include "time/TimeFormats.h"

namespace bf {
namespace {

const DateTime kToday = DateTime::Civil(2026, 3, 10, 9, 30, 0);

// The daily reward panel of the game's scene data, opened on a chosen day
// with a fresh save, a main menu that keeps what it is paid, and no
// catalogue screens (items unlock in the profile; they have no pictures).
class Daily : public test::LiveFixture {
 protected:
  Daily() : LiveFixture(kToday) {}

  // A launch on `day`: the panel's first frame.
  DailyBonusCTL& Open(DateTime day = kToday) {
    // A further call acts as a relaunch: the old panel goes, while the profile keeps what it
    // stored.
    if (daily_) world_.Destroy(&daily_->gameObject());
    device_->SetLocal(day);
    GameObject* root = Copy("Scenes/Live/DailyReward");
    daily_ = root ? root->GetComponent<DailyBonusCTL>() : nullptr;
    EXPECT_NE(daily_, nullptr);
    Seconds(kFrame);
    return *daily_;
  }
  // The cycle stood at `count` after a launch the day before `day`.
  void LastLaunched(int count, DateTime day = kToday) {
    // The last launch is stored both as a day number and as a full date, and the two are set to
    // agree. The next launch then counts one further: LastLaunched(2) leads to day 3.
    profile_->SetDailyCount(count);
    const DateTime before = day.AddDays(-1);
    profile_->SetCurrentDay(before.Day());
    profile_->SetDailyCheckDate(FormatDate(before.Date(), TimeFormats::format));
  }
  void UnlockEverything() {
    for (CatalogueKind kind : {CatalogueKind::Map, CatalogueKind::Prop, CatalogueKind::Vehicle, CatalogueKind::StickMan}) {
      std::vector<int> ids;
      for (int id = FirstCatalogueId(kind); id < FirstCatalogueId(kind) + CatalogueCount(*profile_, kind); ++id) {
        ids.push_back(id);
      }
      StoreUnlockedIds(*profile_, kind, ids);
    }
  }
  // Days count from 1 and the list from 0; at() throws for a day outside it.
  DailyBonus& Tile(int day) { return *daily_->settings._AllDailyBonus.at(day - 1).Get(); }
  std::string Name(int day) { return Tile(day).settings._TxtNameGift->text(); }
  // False for an empty or destroyed widget, and also for one that is hidden through a parent.
  bool Shown(const Ref<GameObject>& widget) const { return widget && widget->activeInHierarchy(); }
  bool PanelUp() const { return Shown(daily_->settings._PnlDaiLyBonus); }

  DailyBonusCTL* daily_ = nullptr;
};

TEST_F(Daily, TheFirstLaunchOffersDayOneAndMakesAPlan) {
  DailyBonusCTL& daily = Open();
  EXPECT_TRUE(PanelUp());
  EXPECT_FALSE(menu_.mainMenuShown);
  EXPECT_EQ(profile_->DailyCount(), 1);
  EXPECT_EQ(profile_->CurrentDay(), 10);
  EXPECT_EQ(CheckStoredPlan(profile_->DailyReward()), StoredPlan::Valid);
  ASSERT_NE(daily.btnDailyCurrent(), nullptr);
  EXPECT_EQ(daily.btnDailyCurrent()->ID, 1);
  EXPECT_TRUE(Shown(daily.settings.BtnX2Recieve));
  EXPECT_EQ(Name(1), "500 Coins");
  EXPECT_EQ(Name(2), "Day 2");
  // The gift of day 7 is a mystery until then.
  EXPECT_EQ(Name(7), "Random ?");
  EXPECT_EQ(Tile(7).settings._ImgGiftKhac->sprite(), daily.settings._SpriteGift);
  EXPECT_TRUE(Shown(daily.settings._SpriteShadowGift));
  EXPECT_FALSE(daily.isClaimedDailyBonus());
  EXPECT_FALSE(daily.IsDailyStepOver());
}

TEST_F(Daily, DayThreePaysItsCoinsOrTwiceThemAfterTheVideo) {
  for (bool video : {false, true}) {
    // Puts the count back to 2, so that the second round is offered day 3 again.
    LastLaunched(2);
    menu_.credits.clear();
    DailyBonusCTL& daily = Open();
    ASSERT_EQ(daily.btnDailyCurrent()->ID, 3);
    video ? daily.x2Recieve() : daily.Recieve();
    // Exactly one payment is expected: 2500, or 2 x 2500 = 5000 after the video.
    EXPECT_EQ(menu_.credits, std::vector<int>{video ? 5000 : 2500});
    EXPECT_EQ(menu_.delays, std::vector<float>(1, 4.5f));
    EXPECT_EQ(menu_.popUps.back(), video ? 5000 : 2500);
    EXPECT_FALSE(PanelUp()) << "the coin pop-up takes over at once";
    EXPECT_TRUE(menu_.mainMenuShown);
    EXPECT_FALSE(daily.isClaimedDailyBonus());
    // The claimed flag is still down right after the payment and must be up once 2.1 s have
    // passed.
    Seconds(2.1f);
    EXPECT_TRUE(daily.isClaimedDailyBonus());
    menu_.delays.clear();
  }
}

TEST_F(Daily, TodaysRewardIsPaidOnceHoweverItIsAskedFor) {
  DailyBonusCTL& daily = Open();
  Tile(2).GetDaily();  // not today's tile
  EXPECT_TRUE(menu_.credits.empty());
  // The first valid request pays 500; the two after it must find the day already claimed and add
  // nothing.
  Tile(1).GetDaily();
  daily.Recieve();
  daily.x2Recieve();
  EXPECT_EQ(menu_.credits, std::vector<int>{500});
}

TEST_F(Daily, AVideoNotWatchedPaysNothingAndKeepsTheButtons) {
  DailyBonusCTL& daily = Open();
  // The menu now refuses the reward. The day must stay unclaimed, or the plain claim below would
  // pay nothing.
  menu_.rewardGranted = false;
  daily.x2Recieve();
  EXPECT_TRUE(menu_.credits.empty());
  EXPECT_TRUE(Shown(daily.settings.BtnRecieve));
  EXPECT_TRUE(Shown(daily.settings.BtnX2Recieve));
  daily.Recieve();
  EXPECT_EQ(menu_.credits, std::vector<int>{500});
}

TEST_F(Daily, OpeningTwiceOnOneDayShowsThePanelOnce) {
  Open(DateTime::Civil(2026, 3, 10, 8, 0, 0));
  EXPECT_TRUE(PanelUp());
  // Later on the same date, so the count stays at 1. The panel also reports the reward as claimed,
  // although nobody took it, so code waiting for the flag can go on.
  DailyBonusCTL& again = Open(DateTime::Civil(2026, 3, 10, 23, 0, 0));
  EXPECT_FALSE(PanelUp());
  EXPECT_TRUE(menu_.mainMenuShown);
  EXPECT_EQ(profile_->DailyCount(), 1);
  EXPECT_TRUE(again.isClaimedDailyBonus());
}

TEST_F(Daily, ANewDayIsAnotherDateNotAnotherDayOfTheMonth) {
  struct Case {
    const char* name;
    std::string storedDate;  // "" for a save from before the date was kept
    int storedDay;
    DateTime today;
    bool newDay;
  };
  // A readable full date decides alone, which is how 10 April differs from 10 March. Without one
  // the stored day number is compared instead, so a stored 10 on 10 April is no new day and a
  // stored 9 is.
  for (const Case& c : std::vector<Case>{
           {"the same day", "10/03/2026 00:00:00", 10, DateTime::Civil(2026, 3, 10, 23), false},
           {"the next day", "10/03/2026 00:00:00", 10, DateTime::Civil(2026, 3, 11, 0, 5), true},
           {"a month later", "10/03/2026 00:00:00", 10, DateTime::Civil(2026, 4, 10, 12), true},
           {"a year later", "10/03/2026 00:00:00", 10, DateTime::Civil(2027, 3, 10, 12), true},
           {"an older save, same day number", "", 10, DateTime::Civil(2026, 4, 10, 12), false},
           {"an older save, another day", "", 9, DateTime::Civil(2026, 4, 10, 12), true},
           {"an unreadable date", "10-03-2026", 10, DateTime::Civil(2026, 4, 10, 12), false},
       }) {
    // Each case starts from 2, so a new day shows as 3 and a repeated one as 2.
    profile_->SetDailyCount(2);
    profile_->SetCurrentDay(c.storedDay);
    profile_->SetDailyCheckDate(c.storedDate);
    Open(c.today);
    EXPECT_EQ(PanelUp(), c.newDay) << c.name;
    EXPECT_EQ(profile_->DailyCount(), c.newDay ? 3 : 2) << c.name;
    if (c.newDay) {
      // A new day writes both forms of the date, so an older save has a full date from then on.
      EXPECT_EQ(profile_->DailyCheckDate(), FormatDate(c.today.Date(), TimeFormats::format)) << c.name;
      EXPECT_EQ(profile_->CurrentDay(), c.today.Day()) << c.name;
    }
  }
}

TEST_F(Daily, DaySevenWithEverythingUnlockedPays25000Coins) {
  UnlockEverything();
  // This must follow UnlockEverything: the plan is made in this launch, and with nothing locked
  // day 7 becomes coins.
  Open();  // day 1 makes the plan
  EXPECT_EQ(profile_->DailyReward().back(), "Coin");
  // Moves the count and date to day 6 but leaves the plan alone, so the next launch pays what was
  // planned above.
  LastLaunched(6);
  DailyBonusCTL& daily = Open();
  ASSERT_EQ(daily.btnDailyCurrent()->ID, 7);
  EXPECT_TRUE(Shown(daily.settings.BtnX2Recieve)) << "coins can be doubled";
  EXPECT_EQ(Name(7), "25000 Coins");
  menu_.credits.clear();
  daily.Recieve();
  EXPECT_EQ(menu_.credits, std::vector<int>{25000});
}

TEST_F(Daily, TheDaySevenGiftIsRevealedOnlyWhenClaimed) {
  Open();
  const std::vector<std::string> plan = profile_->DailyReward();
  // Empty if day 7 pays coins, in which case there would be no gift to follow.
  const std::optional<CatalogueKind> kind = ItemKindOf(KindOfDay(plan, 7));
  ASSERT_TRUE(kind.has_value()) << "a new player has items to win";
  const int gift = profile_->DaillyIdGift();
  LastLaunched(6);
  DailyBonusCTL& daily = Open();
  EXPECT_EQ(Name(7), "Random ?");
  EXPECT_FALSE(Shown(daily.settings.BtnX2Recieve)) << "an item is not doubled";
  // Counted before the claim, since the new id is expected as one more entry at the end of the
  // list.
  const std::size_t before = UnlockedIds(*profile_, *kind).size();
  daily.Recieve();
  EXPECT_EQ(UnlockedIds(*profile_, *kind).size(), before + 1);
  EXPECT_EQ(UnlockedIds(*profile_, *kind).back(), gift);
  EXPECT_TRUE(menu_.credits.empty());
  EXPECT_FALSE(Tile(7).IsRevealed()) << "the box shakes first";
  // The profile owns the item already; the tile shows its name by 0.4 s, and the panel has closed
  // by 0.4 + 2.7 = 3.1 s.
  Seconds(0.4f);
  EXPECT_TRUE(Tile(7).IsRevealed());
  EXPECT_EQ(Name(7), CatalogueName(*profile_, *kind, gift));
  EXPECT_TRUE(PanelUp()) << "the gift stays in sight";
  Seconds(2.7f);
  EXPECT_FALSE(PanelUp());
  EXPECT_TRUE(daily.isClaimedDailyBonus());
}

TEST_F(Daily, ADaySevenItemOwnedSinceThePlanIsReplacedByTheNextLockedOne) {
  // Written by hand so that the gift is known: map 2 is planned but owned, so the claim must give
  // map 3.
  profile_->SetDailyReward({"", "Coin", "Coin", "Coin", "Coin", "Coin", "Coin", "Map"});
  profile_->SetDaillyIdGift(2);
  profile_->SetMapUnLock({1, 2});  // bought in the shop meanwhile
  LastLaunched(6);
  DailyBonusCTL& daily = Open();
  daily.Recieve();
  EXPECT_EQ(profile_->MapUnLock(), (std::vector<int>{1, 2, 3}));
  Seconds(0.4f);
  EXPECT_EQ(Name(7), CatalogueName(*profile_, CatalogueKind::Map, 3));
}

TEST_F(Daily, AfterDaySevenTheCycleStartsAgainWithANewPlan) {
  profile_->SetDailyReward({"", "Coin", "Coin", "Coin", "Coin", "Coin", "Coin", "Prop"});
  // A marker that a new plan has to overwrite. The stored count of 7 goes back to 1, and that
  // restart is what calls for the plan.
  profile_->SetDaillyIdGift(999);
  LastLaunched(7);
  DailyBonusCTL& daily = Open();
  EXPECT_EQ(profile_->DailyCount(), 1);
  EXPECT_EQ(daily.btnDailyCurrent()->ID, 1);
  EXPECT_EQ(CheckStoredPlan(profile_->DailyReward()), StoredPlan::Valid);
  EXPECT_NE(profile_->DaillyIdGift(), 999) << "a new gift was chosen";
}

TEST_F(Daily, ClosingWithoutClaimingSpendsTheDay) {
  DailyBonusCTL& daily = Open();
  daily.BackDaily();
  EXPECT_FALSE(PanelUp());
  EXPECT_TRUE(menu_.mainMenuShown);
  EXPECT_TRUE(menu_.credits.empty());
  // The count moved to 1 when the panel opened, so closing it neither takes the day back nor uses
  // up another.
  EXPECT_EQ(profile_->DailyCount(), 1);
  EXPECT_FALSE(daily.isClaimedDailyBonus());
  // The two flags part here: nothing was claimed, yet the daily step is finished. Code that waits
  // for the panel has to ask for the second.
  EXPECT_TRUE(daily.IsDailyStepOver()) << "the deals need not wait for a claim that will not come";
  Open(kToday.AddDays(1));
  EXPECT_EQ(profile_->DailyCount(), 2) << "the next day goes on from the spent one";
}

TEST_F(Daily, DamagedStoredValuesAreLoggedAndStartAFreshCycle) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    int count;
  };
  // A damaged plan is replaced while the count goes on from 2 to 3; a count of -4 sends the cycle
  // back to day 1.
  for (const Case& c : std::vector<Case>{
           {"a plan with an unknown kind", [&] { profile_->SetDailyReward({"", "Coin", "Hat"}); LastLaunched(2); }, 3},
           {"a day of the cycle below one", [&] { LastLaunched(-4); }, 1},
       }) {
    c.damage();
    // Capture starts after the damage is written, so the one expected message comes from opening
    // the panel.
    test::LogCapture log;
    Open();
    EXPECT_EQ(log.Count("damaged"), 1) << c.name;
    EXPECT_EQ(profile_->DailyCount(), c.count) << c.name;
    EXPECT_EQ(CheckStoredPlan(profile_->DailyReward()), StoredPlan::Valid) << c.name;
    EXPECT_TRUE(PanelUp()) << c.name;
  }
}

}  // namespace
}  // namespace bf
