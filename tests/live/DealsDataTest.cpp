/*
 * Checks the data behind the daily deals without opening a panel: the text of the deals file, the
 * stored set drawn from it, and the calculations a deal card uses for its pictures. Deals are
 * parsed first and the stored set refers to them by position, so ProblemWith needs the parsed list
 * to judge a set. That link rests on one rule: a deal's ID equals its place in the file. A bad
 * entry in the file costs only that entry, whereas a stored set with one unreadable field is
 * refused whole.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "live/ChildDealsOfTheDay.h"
#include "live/DataChildDealsOfTheDay.h"
#include "live/SettingDealsDay.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "profile/CatalogueKind.h"
#include "profile/Func.h"
#include "platform/settings/SettingsStore.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

// A failed parse marks the test as failed and gives an empty list, so callers assert the size
// before they index.
std::vector<DataChildDealsOfTheDay> Read(const std::string& text) {
  auto deals = ReadDealsFile(text);
  EXPECT_TRUE(deals.has_value()) << text;
  return deals.value_or(std::vector<DataChildDealsOfTheDay>{});
}

// DailyType 3 reads as Vehicle, while ClaimType 0 is WatchADS and 2 is Free. The coin deal leaves
// out idReward and nameReward and is still usable.
TEST(DealsFile, KindsReadByNumberOrByNameInAnyCase) {
  const auto deals = Read(R"([
    {"ID": 0, "DailyType": 3, "ClaimType": 0, "valueCoin": 600, "idReward": 8, "nameReward": "Quad Bike"},
    {"ID": 1, "DailyType": "stickman", "ClaimType": "FREE", "valueCoin": 250, "idReward": 3, "nameReward": "Ninja"},
    {"ID": 2, "DailyType": "Coin", "ClaimType": 2, "valueCoin": 7000}])");
  ASSERT_EQ(deals.size(), 3u);
  EXPECT_EQ(deals[0].dailyType, DailyType::Vehicle);
  EXPECT_EQ(deals[0].claimType, ClaimType::WatchADS);
  EXPECT_EQ(deals[0].idReward, 8);
  EXPECT_EQ(deals[0].nameReward, "Quad Bike");
  EXPECT_EQ(deals[1].dailyType, DailyType::StickMan);
  EXPECT_EQ(deals[1].claimType, ClaimType::Free);
  EXPECT_EQ(deals[2].claimType, ClaimType::Free);
  EXPECT_EQ(deals[2].valueCoin, 7000);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsDealUsable(deals, i)) << i;
}

// The bad entries are, in order: an unknown kind, a claim number that is not accepted, a coin
// value given as text, an ID that differs from its position (7 at position 4) and an entry that is
// no object. Dropping them would move the last deal from position 6 to 1, where its ID no longer
// matches.
TEST(DealsFile, ABadEntryKeepsItsPlaceButIsNeverOffered) {
  test::LogCapture log;
  const auto deals = Read(R"([
    {"ID": 0, "DailyType": "Coin", "ClaimType": "Free", "valueCoin": 100},
    {"ID": 1, "DailyType": "Hat", "ClaimType": "Free", "valueCoin": 100},
    {"ID": 2, "DailyType": "Coin", "ClaimType": 1, "valueCoin": 100},
    {"ID": 3, "DailyType": "Coin", "ClaimType": "Free", "valueCoin": "lots"},
    {"ID": 7, "DailyType": "Coin", "ClaimType": "Free", "valueCoin": 100},
    "not a deal",
    {"ID": 6, "DailyType": "Coin", "ClaimType": "Free", "valueCoin": 100}])");
  ASSERT_EQ(deals.size(), 7u);
  EXPECT_TRUE(IsDealUsable(deals, 0));
  for (int bad = 1; bad <= 5; ++bad) EXPECT_FALSE(IsDealUsable(deals, bad)) << bad;
  EXPECT_TRUE(IsDealUsable(deals, 6));
  // Positions outside the list answer false; 7 is one past the end of seven entries.
  EXPECT_FALSE(IsDealUsable(deals, 7));
  EXPECT_FALSE(IsDealUsable(deals, -1));
  EXPECT_EQ(log.Count("never offered"), 5);
}

// The result is no value at all, not an empty list, even where the text is valid JSON such as 42.
TEST(DealsFile, TextThatIsNoArrayGivesNone) {
  test::LogCapture log;
  for (const char* text : {"", "{\"ID\": 0}", "[{\"ID\": 0,", "42"}) {
    EXPECT_FALSE(ReadDealsFile(text).has_value()) << text;
  }
}

// The shipped file: enough usable deals, each naming a real, ordinary catalogue item.
TEST(DealsFile, TheShippedDealsAreUsableAndNameCatalogueItems) {
  World world;
  world.SetService(SettingsStore::InMemory());
  Func* profile = world.CreateGameObject("Profile")->AddComponent<Func>();
  const auto text = world.resources().LoadText("Data/DealsOfTheDay");
  ASSERT_TRUE(text.has_value());
  // Capture starts after the text is loaded, so the check covers messages from reading the deals.
  // The front() below is evaluated only when that check fails, and then there is a line to show.
  test::LogCapture log;
  const auto deals = Read(*text);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  ASSERT_GE(deals.size(), 8u);
  for (int i = 0; i < static_cast<int>(deals.size()); ++i) {
    const DataChildDealsOfTheDay& deal = deals[i];
    EXPECT_EQ(deal.ID, i);
    EXPECT_GT(deal.valueCoin, 0) << i;
    const std::optional<CatalogueKind> kind = ItemKindOf(deal.dailyType);
    // A kind that maps to no catalogue has no item to look up, so only the ID and coin checks
    // apply to it.
    if (!kind) continue;
    const nlohmann::json* entry = CatalogueEntry(*profile, *kind, deal.idReward);
    ASSERT_NE(entry, nullptr) << "deal " << i << " names no catalogue item";
    EXPECT_EQ(CatalogueName(*profile, *kind, deal.idReward), deal.nameReward) << i;
    // An entry without a Type key also reads as the empty string here and so counts as ordinary.
    EXPECT_EQ(entry->value("Type", ""), "") << "deal " << i << ": seasonal items come from the seasonal panel";
  }
}

// Each ID equals its position, as ProblemWith requires; the other fields keep their defaults.
std::vector<DataChildDealsOfTheDay> CoinDeals(int count) {
  std::vector<DataChildDealsOfTheDay> deals(count);
  for (int i = 0; i < count; ++i) deals[i].ID = i;
  return deals;
}

// The text is compared exactly, so key order and the zero padding in 07:05:09 matter. Claims name
// deals, not places in the draw: deal 0 sits second in 3, 0, 7, 5, yet IsClaimed(0) holds and
// IsClaimed(3) does not.
TEST(StoredDeals, WrittenWithItsKeysInOrderAndReadBack) {
  SettingDealsDay set = SettingDealsDay::Drawn(DateTime::Civil(2026, 12, 18, 7, 5, 9), {3, 0, 7, 5});
  set.indexsRewarded = {0};
  const std::string text = set.ToJson();
  EXPECT_EQ(text,
            R"({"timeStartDealsDay":"2026-12-18T07:05:09","refreshTimes":72,"lifeTimes":24,)"
            R"("indexsReward":[3,0,7,5],"count":4,"indexsRewarded":[0]})");
  const auto back = SettingDealsDay::FromJson(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->timeStartDealsDay, set.timeStartDealsDay);
  EXPECT_EQ(back->indexsReward, set.indexsReward);
  EXPECT_EQ(back->indexsRewarded, set.indexsRewarded);
  EXPECT_EQ(back->count, 4);
  EXPECT_EQ(back->ProblemWith(CoinDeals(8)), "");
  EXPECT_TRUE(back->IsClaimed(0));
  EXPECT_FALSE(back->IsClaimed(3));
}

// The last three texts each spoil one field of an otherwise complete set: the date format, one
// position given as text, and a number where the claimed list belongs.
TEST(StoredDeals, DamagedTextReadsAsNone) {
  test::LogCapture log;
  for (const char* text : {"", "null", "[]", "{\"timeStartDealsDay\":\"2026-12-18T07:05:09\"}",
                           R"({"timeStartDealsDay":"18/12/2026 07:05:09","refreshTimes":72,"lifeTimes":24,)"
                           R"("indexsReward":[0,1,2,3],"count":4,"indexsRewarded":[]})",
                           R"({"timeStartDealsDay":"2026-12-18T07:05:09","refreshTimes":72,"lifeTimes":24,)"
                           R"("indexsReward":[0,1,"2",3],"count":4,"indexsRewarded":[]})",
                           R"({"timeStartDealsDay":"2026-12-18T07:05:09","refreshTimes":72,"lifeTimes":24,)"
                           R"("indexsReward":[0,1,2,3],"count":4,"indexsRewarded":7})"}) {
    EXPECT_FALSE(SettingDealsDay::FromJson(text).has_value()) << text;
  }
}

// These sets are well formed but are measured against eight deals, so 8 is the first position past
// the end. ProblemWith returns an empty string for a set that fits.
TEST(StoredDeals, ASetThatNoLongerFitsTheDealsIsRefused) {
  struct Case {
    const char* what;
    std::vector<int> positions;
    int count;
    int life;
    int refresh;
    bool fits;
  };
  const Case cases[] = {
      {"fits", {0, 1, 2, 3}, 4, 24, 72, true},
      {"a position past the end", {0, 1, 2, 8}, 4, 24, 72, false},
      {"a negative position", {0, -1, 2, 3}, 4, 24, 72, false},
      {"a position twice", {0, 1, 1, 3}, 4, 24, 72, false},
      {"a count of another size", {0, 1, 2, 3}, 3, 24, 72, false},
      {"no deals", {}, 0, 24, 72, false},
      {"no hours on offer", {0, 1, 2, 3}, 4, 0, 72, false},
      {"renewed before it ends", {0, 1, 2, 3}, 4, 24, 12, false},
  };
  for (const Case& c : cases) {
    SettingDealsDay set = SettingDealsDay::Drawn(DateTime::Civil(2026, 12, 18), c.positions);
    // Drawn fills in these three itself, so each case overwrites them afterwards.
    set.count = c.count;
    set.lifeTimes = c.life;
    set.refreshTimes = c.refresh;
    EXPECT_EQ(set.ProblemWith(CoinDeals(8)).empty(), c.fits) << c.what;
  }
  // The file changed under the set: the entry at position 2 is not deal 2 any more.
  std::vector<DataChildDealsOfTheDay> moved = CoinDeals(8);
  moved[2].ID = 5;
  EXPECT_FALSE(SettingDealsDay::Drawn(DateTime::Civil(2026, 12, 18), {0, 1, 2, 3}).ProblemWith(moved).empty());
}

// The cases pair the last value of a tier with the first of the next: 599 gives 1 and 600 gives 2.
TEST(DealCard, CoinIconTiers) {
  const std::pair<int, int> cases[] = {{0, 1},    {599, 1},  {600, 2},  {1199, 2}, {1200, 3}, {2199, 3},
                                       {2200, 4}, {4799, 4}, {4800, 5}, {6999, 5}, {7000, 6}, {250000, 6}};
  for (const auto& [coins, tier] : cases) EXPECT_EQ(CoinIconTier(coins), tier) << coins;
}

TEST(DealCard, ItemPicturesFitTheirWidthOrHeight) {
  struct Case {
    Vec2 natural;
    DailyType kind;
    Vec2 fitted;
  };
  // The longer side is scaled to 338 for maps and to 220 for the other kinds here, keeping the
  // ratio, and small pictures are enlarged. In the first case 338 / 320 = 1.05625, and 180 *
  // 1.05625 = 190.125.
  const Case cases[] = {
      {{320, 180}, DailyType::Map, {338, 190.125f}},
      {{240, 180}, DailyType::Vehicle, {220, 165}},
      {{100, 200}, DailyType::Prop, {110, 220}},       // tall: fitted to the height
      {{100, 200}, DailyType::Map, {169, 338}},
      {{220, 220}, DailyType::StickMan, {220, 220}},   // square: exactly the fit both ways
  };
  for (const Case& c : cases) {
    const Vec2 got = FitItemPicture(c.natural, c.kind);
    EXPECT_NEAR(got.x, c.fitted.x, 0.01f) << c.natural.x << "x" << c.natural.y;
    EXPECT_NEAR(got.y, c.fitted.y, 0.01f) << c.natural.x << "x" << c.natural.y;
  }
}

}  // namespace
}  // namespace bf
