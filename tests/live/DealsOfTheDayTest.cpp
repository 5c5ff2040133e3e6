/*
 * Runs the deals panel through simulated launches and checks what it shows, pays and stores. A
 * test usually writes a set to the settings store, opens a copy of the panel, lets some seconds
 * pass and then looks at the menu button, the panel and the cards. The store, clock, menu and
 * button belong to the fixture and outlive the panel, so destroying the panel and opening another
 * stands for the next launch. What the first panel stored is then what the second one finds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "live/ChildDealsOfTheDay.h"
#include "live/DealsOfTheDay.h"
#include "live/SettingDealsDay.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/CatalogueKind.h"
#include "profile/Func.h"
#include "support/LiveFixture.h"
#include "support/LogCapture.h"
#include "support/RunEventsStandIn.h"
#include "time/MyTime.h"

namespace bf {
namespace {

// The fixture starts at this moment, and the ages of stored sets are counted back from it.
const DateTime kNow = DateTime::Civil(2026, 12, 18, 10, 0, 0);

// The deals panel of the game's scene data in a world with a trusted clock, a
// main menu that keeps what it is paid, no daily reward and no catalogue
// screens (items unlock in the profile). The menu button sits in a grid of its own.
class Deals : public test::LiveFixture {
 protected:
  Deals() : LiveFixture(kNow) {
    GameObject* time = world_.CreateGameObject("MyTime");
    // The object is switched off while MyTime is added, so the component becomes active only when
    // it is switched on again below.
    time->SetActive(false);
    clock_ = time->AddComponent<MyTime>();
    time->SetActive(true);
    buttons_ = world_.CreateGameObject("Buttons");
    button_ = world_.CreateGameObject("BtnDealsDay");
    button_->transform().SetParent(&buttons_->transform());
    // The button starts hidden, so a test that finds it up knows it was switched on after set-up.
    button_->SetActive(false);
  }

  // The clock is trusted before the panel exists, unless a test wants to see it wait. Each call
  // makes another panel and points deals_ at it, so a test that opens twice destroys the earlier
  // one first.
  DealsOfTheDay& Open(bool trusted = true) {
    if (trusted) clock_->TrustSetClock();
    GameObject* root = Copy("Scenes/Live/Deals");
    deals_ = root ? root->GetComponent<DealsOfTheDay>() : nullptr;
    EXPECT_NE(deals_, nullptr);
    // The button is not part of the copied panel, so it is handed over here, before the test lets
    // time run.
    deals_->settings.objButtonShowDealsDay = Ref<GameObject>(button_);
    return *deals_;
  }
  // A set drawn `age` ago.
  void Stored(TimeSpan age, std::vector<int> positions = {0, 1, 2, 3}, std::vector<int> claimed = {}) {
    // Positions are kept in draw order, and claimed holds deal IDs, not places in that order.
    SettingDealsDay set = SettingDealsDay::Drawn(kNow - age, std::move(positions));
    set.indexsRewarded = std::move(claimed);
    Store().SetString(kMyDealsOfTheDayKey, set.ToJson());
  }
  std::optional<SettingDealsDay> StoredSet() { return SettingDealsDay::FromJson(Store().GetString(kMyDealsOfTheDayKey)); }
  SettingsStore& Store() { return SettingsStore::Of(world_); }
  // Drawn by this launch (the clock has run on a little since kNow).
  static bool DrawnNow(const SettingDealsDay& set) {
    return set.timeStartDealsDay >= kNow && set.timeStartDealsDay < kNow + TimeSpan::FromMinutes(1);
  }
  // An unset reference counts as not shown, and so does a widget whose parent is switched off.
  bool Shown(const Ref<GameObject>& widget) const { return widget && widget->activeInHierarchy(); }
  bool PanelUp() const { return Shown(deals_->settings.objDealsDay); }
  bool ButtonUp() const { return button_->activeInHierarchy(); }
  // The card of deal `id`.
  ChildDealsOfTheDay* Card(int id) {
    // Cards follow the draw order, so a deal is found by its ID; the result is null when it has no
    // card.
    for (ChildDealsOfTheDay* card : deals_->cards()) {
      if (card->dataChildDeals().ID == id) return card;
    }
    return nullptr;
  }
  // The first deal of the shipped file of that kind and claim.
  int DealOf(DailyType type, ClaimType claim) const {
    // The list comes from the open panel, so Open has to come first. The ID doubles as an index
    // into deals().
    for (const DataChildDealsOfTheDay& deal : deals_->deals()) {
      if (deal.dailyType == type && deal.claimType == claim) return deal.ID;
    }
    ADD_FAILURE() << "the deals file has no such deal";
    return 0;
  }

  MyTime* clock_ = nullptr;
  GameObject* buttons_ = nullptr;
  GameObject* button_ = nullptr;
  DealsOfTheDay* deals_ = nullptr;
};

TEST_F(Deals, AFirstVisitDrawsFourDealsAndOpensThePanel) {
  Open();
  Seconds(0.5f);
  const auto set = StoredSet();
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(set->timeStartDealsDay, kNow);
  EXPECT_EQ(set->refreshTimes, 72);
  EXPECT_EQ(set->lifeTimes, 24);
  EXPECT_EQ(set->count, 4);
  EXPECT_TRUE(set->indexsRewarded.empty());
  ASSERT_EQ(set->indexsReward.size(), 4u);
  ASSERT_EQ(deals_->cards().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(deals_->cards()[i]->dataChildDeals().ID, set->indexsReward[i]) << "cards in draw order";
  }
  EXPECT_TRUE(ButtonUp());
  // At 1.5 seconds in all the countdown is running and the panel is still down; at 3 seconds it is
  // up.
  Seconds(1.0f);
  EXPECT_EQ(deals_->settings.labelCountDown->text(), "23:59:59");
  // The first launch of a day waits for the daily reward's coins to fly.
  EXPECT_FALSE(PanelUp());
  Seconds(1.5f);
  EXPECT_TRUE(PanelUp());
}

// Both limits belong to the later state: at exactly 24 hours the set is hidden, and at exactly 72
// it is replaced. The clock runs on by 3 seconds a case, far less than the minute that keeps 23:59
// and 71:59 on their side of the limit.
TEST_F(Deals, TheSetIsOnOfferForADayHiddenForTwoMoreThenDrawnAgain) {
  struct Case {
    TimeSpan age;
    bool offered;
    bool redrawn;
  };
  const Case cases[] = {
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), true, false},
      {TimeSpan::FromHours(24), false, false},
      {TimeSpan::FromHours(71) + TimeSpan::FromMinutes(59), false, false},
      {TimeSpan::FromHours(72), true, true},
  };
  for (const Case& c : cases) {
    Store().DeleteAll();
    Stored(c.age);
    // Only the panel is replaced between cases. The button stays as the last case left it, so the
    // second case also needs it to be switched off.
    if (deals_) world_.Destroy(&deals_->gameObject());
    Open();
    Seconds(3.0f);
    const auto set = StoredSet();
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(DrawnNow(*set), c.redrawn) << c.age.TotalHours();
    EXPECT_EQ(ButtonUp(), c.offered) << c.age.TotalHours();
    EXPECT_EQ(PanelUp(), c.offered) << c.age.TotalHours();
    EXPECT_EQ(deals_->cards().size(), c.offered ? 4u : 0u) << c.age.TotalHours();
  }
}

// The first text does not parse. The other two do, and are refused against the deals and the
// clock: position 40 lies past the list, and a start five hours ahead cannot have happened yet.
TEST_F(Deals, ADamagedOrOutdatedSetIsLoggedAndDrawnAgain) {
  const std::string damaged[] = {
      "{\"timeStartDealsDay\":",
      SettingDealsDay::Drawn(kNow, {0, 1, 2, 40}).ToJson(),  // the file has fewer deals now
      SettingDealsDay::Drawn(kNow + TimeSpan::FromHours(5), {0, 1, 2, 3}).ToJson(),  // drawn in the future
  };
  for (const std::string& text : damaged) {
    Store().SetString(kMyDealsOfTheDayKey, text);
    if (deals_) world_.Destroy(&deals_->gameObject());
    // A new capture each round keeps the messages of earlier rounds out of the count.
    test::LogCapture log;
    Open();
    Seconds(3.0f);
    EXPECT_GE(log.Count("a new set is drawn"), 1) << text;
    const auto set = StoredSet();
    ASSERT_TRUE(set.has_value()) << text;
    EXPECT_EQ(set->ProblemWith(deals_->deals()), "");
    EXPECT_TRUE(DrawnNow(*set)) << text;
    EXPECT_EQ(deals_->cards().size(), 4u);
  }
}

// The same panel is kept throughout: it must carry on by itself once the clock is trusted, without
// being opened again.
TEST_F(Deals, NothingShowsUntilTheClockIsTrusted) {
  Open(false);
  Seconds(3.0f);
  EXPECT_FALSE(Store().HasKey(kMyDealsOfTheDayKey));
  EXPECT_FALSE(ButtonUp());
  EXPECT_FALSE(deals_->isStartUpOver());
  clock_->TrustSetClock();
  Seconds(3.0f);
  EXPECT_TRUE(ButtonUp());
  EXPECT_TRUE(PanelUp());
}

TEST_F(Deals, AFreeCoinDealPaysOnceAndIsKeptClaimed) {
  Open();
  // This first launch serves only to load the deals and find a suitable ID. It also draws a set of
  // its own, so the store is emptied before the chosen one is written.
  Seconds(0.1f);
  const int id = DealOf(DailyType::Coin, ClaimType::Free);
  Store().DeleteAll();
  // A repeated position makes a set unfit, so id must not be 1, 2 or 3.
  Stored(TimeSpan::FromHours(1), {id, 1, 2, 3});
  world_.Destroy(&deals_->gameObject());
  Open();
  Seconds(3.0f);
  ChildDealsOfTheDay* card = Card(id);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isRewardCoin());
  EXPECT_TRUE(Shown(card->settings.objButtonClaim));
  EXPECT_FALSE(Shown(card->settings.objButtonADS));
  card->GetReward();
  // The second call must change nothing: the lists below are compared whole, so another payment or
  // pop-up would show as an extra element.
  card->GetReward();
  const int coins = deals_->deals()[id].valueCoin;
  EXPECT_EQ(menu_.credits, std::vector<int>{coins});
  EXPECT_EQ(menu_.delays, std::vector<float>{4.28f});
  EXPECT_EQ(menu_.popUps, std::vector<int>{coins});
  EXPECT_TRUE(Shown(card->settings.objReceived));
  EXPECT_FALSE(Shown(card->settings.objButtonClaim));
  EXPECT_EQ(StoredSet()->indexsRewarded, std::vector<int>{id});
  // Next launch, the card comes back claimed.
  world_.Destroy(&deals_->gameObject());
  Open();
  Seconds(3.0f);
  ASSERT_NE(Card(id), nullptr);
  EXPECT_TRUE(Card(id)->isClaimed());
  EXPECT_TRUE(Shown(Card(id)->settings.objReceived));
}

TEST_F(Deals, AnOwnedItemPaysItsCoinsAndALockedOneUnlocksAfterTheVideo) {
  Open();
  Seconds(0.1f);
  const int id = DealOf(DailyType::Vehicle, ClaimType::WatchADS);
  // The deal is copied because the panel that owns the list is destroyed inside the loop.
  const DataChildDealsOfTheDay deal = deals_->deals()[id];
  for (bool owned : {true, false}) {
    Store().DeleteAll();
    // Ownership is stored before the panel opens, since the card already shows coins or the item
    // by the time it is checked. The second round needs the item locked again.
    if (owned) StoreUnlockedIds(*profile_, CatalogueKind::Vehicle, {0, deal.idReward});
    Stored(TimeSpan::FromHours(1), {id, 0, 2, 3});
    world_.Destroy(&deals_->gameObject());
    // Credits stay in the menu across rounds, so the first round's payment would otherwise be
    // counted in the second.
    menu_.credits.clear();
    Open();
    Seconds(3.0f);
    ChildDealsOfTheDay* card = Card(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->isRewardCoin(), owned);
    EXPECT_EQ(Shown(card->settings.objRewardCoin), owned);
    EXPECT_EQ(Shown(card->settings.objRewardSpecial), !owned);
    EXPECT_TRUE(Shown(card->settings.objButtonADS));
    EXPECT_FALSE(Shown(card->settings.objButtonClaim));
    // A video not watched to the end gives nothing.
    menu_.rewardGranted = false;
    card->GetReward();
    EXPECT_TRUE(menu_.credits.empty());
    EXPECT_FALSE(card->isClaimed());
    menu_.rewardGranted = true;
    // The refused video left the card unclaimed, so the same card can be tried again.
    card->GetReward();
    const std::vector<int> vehicles = UnlockedIds(*profile_, CatalogueKind::Vehicle);
    if (owned) {
      EXPECT_EQ(menu_.credits, std::vector<int>{deal.valueCoin});
      EXPECT_EQ(card->settings.labelRewardCoin->text(), std::to_string(deal.valueCoin));
      EXPECT_EQ(card->settings.imgRewardCoin->sprite().name, "coin" + std::to_string(CoinIconTier(deal.valueCoin)));
    } else {
      EXPECT_TRUE(menu_.credits.empty());
      EXPECT_NE(std::find(vehicles.begin(), vehicles.end(), deal.idReward), vehicles.end());
      EXPECT_EQ(card->settings.labelNameReward->text(), deal.nameReward);
    }
    EXPECT_TRUE(card->isClaimed());
  }
}

TEST_F(Deals, TheLastClaimHidesTheButtonOnlyAtTheNextStart) {
  Stored(TimeSpan::FromHours(2), {0, 1, 2, 3}, {0, 1, 2});
  Open();
  Seconds(3.0f);
  ASSERT_NE(Card(3), nullptr);
  // Granting the video lets the claim go through whichever claim type deal 3 has.
  menu_.rewardGranted = true;
  Card(3)->GetReward();
  EXPECT_TRUE(Card(3)->isClaimed());
  EXPECT_TRUE(ButtonUp()) << "not at once";
  EXPECT_EQ(StoredSet()->indexsRewarded, (std::vector<int>{0, 1, 2, 3}));
  world_.Destroy(&deals_->gameObject());
  // The button is still up from the first launch, so it is hidden by hand to match a fresh start.
  // The set is only two hours old, so what keeps everything hidden is that all four deals are
  // claimed.
  button_->SetActive(false);
  Open();
  Seconds(3.0f);
  EXPECT_FALSE(ButtonUp());
  EXPECT_FALSE(PanelUp());
  EXPECT_TRUE(deals_->cards().empty());
}

TEST_F(Deals, TheEndOfTheCountdownHidesTheButtonButNotThePanel) {
  // Three seconds of the offer remain: the first check falls inside them and the second, at five
  // seconds, after the end.
  Stored(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(3));
  Open();
  Seconds(1.0f);
  EXPECT_TRUE(ButtonUp());
  // The last digit is left out because the exact second shown depends on timing.
  EXPECT_EQ(deals_->settings.labelCountDown->text().substr(0, 7), "00:00:0");
  Seconds(4.0f);
  EXPECT_FALSE(ButtonUp());
  EXPECT_TRUE(PanelUp());
  deals_->CloseDealsDay();
  Seconds(1.0f);
  EXPECT_FALSE(PanelUp());
}

TEST_F(Deals, TheMenuButtonOpensThePanelAndTheCloseButtonShutsIt) {
  Stored(TimeSpan::FromHours(2));
  Open();
  Seconds(3.0f);
  deals_->CloseDealsDay();
  Seconds(1.0f);
  EXPECT_FALSE(PanelUp());
  // The count is taken after closing, so only the click from ShowDealsDay is measured.
  const int clicks = menu_.clicks;
  deals_->ShowDealsDay();
  Seconds(0.5f);
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(menu_.clicks, clicks + 1);
}

// Started straight into a run (a run from the command line, or Play tapped at once): the offers
// wait for the menus instead of covering the run's buttons.
TEST_F(Deals, ThePanelWaitsWhileTheRunScreenIsUp) {
  test::RunEventsStandIn run(world_);
  run.runScreen = true;
  Open();
  // Four seconds is longer than the usual opening delay, so it is the run screen that holds the
  // panel back. Once that goes, 0.2 seconds is enough, so the delay does not start over.
  Seconds(4.0f);
  EXPECT_TRUE(ButtonUp()) << "the set is drawn and on offer";
  EXPECT_FALSE(PanelUp());
  run.runScreen = false;
  Seconds(0.2f);
  EXPECT_TRUE(PanelUp());
}

}  // namespace
}  // namespace bf
