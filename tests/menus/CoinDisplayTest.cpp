/*
 * Checks how a change of coins reaches the stored balance, the balance labels, the pop-up with the
 * amount and the coins that fly to the icon. The store changes at once while the labels and the
 * pop-up count towards it in ticks, so most tests advance the world for a chosen time and compare
 * the texts seen along the way. The flight tests count active objects in the coin pool, which
 * keeps its coins between flights and grows when none is free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/EffectCoin.h"
#include "menus/MenuFixture.h"

namespace bf {
namespace {

class Coins : public test::MenuFixture {
 protected:
  void SetUp() override { Open(); }

  // Sets the stored balance and lets the labels show it.
  void StartWith(float balance) {
    profile_->SetCoin(balance);
    // A change of zero keeps the stored balance and still has the labels brought up to it, so each
    // case starts from a settled display.
    coins_->SetCoin(0, 0.0f);
    Frames(3);
  }
  // Every text `read` gives over `seconds`, each change once, starting with the current one.
  template <class Read>
  std::vector<std::string> Watch(float seconds, Read read) {
    std::vector<std::string> seen{read()};
    // The division is cut to whole frames, so a watch ends at or before the time asked for, not
    // after it. The tests rely on this to stop just short of a last tick.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames(1);
      if (read() != seen.back()) seen.push_back(read());
    }
    return seen;
  }
  std::vector<std::string> WatchBalance(float seconds) {
    return Watch(seconds, [this] { return Balance(); });
  }
  std::string PopUpText() const {
    const Label* amount = coins_->settings._TxtNumCoin.Get();
    // An inactive parent hides the label as well, so the whole hierarchy is asked. An empty result
    // means that no amount is on screen.
    return amount && amount->gameObject().activeInHierarchy() ? amount->text() : "";
  }
  int FlyingCoins() const {
    int flying = 0;
    for (const Ref<EffectCoin>& coin : coins_->pool()) flying += coin && coin->gameObject().activeSelf() ? 1 : 0;
    return flying;
  }
};

// Builds the texts a label should show: the start, one text per tick, then the settled value
// unless the last tick already shows it. Counting(30, -3, 9, 0) gives 30, 27 and so on down to 3,
// then 0. Counting(5000, 1, 9, 5007) climbs to 5009 and ends with 5007.
std::vector<std::string> Counting(int from, int step, int ticks, int last) {
  std::vector<std::string> out{std::to_string(from)};
  for (int i = 1; i <= ticks; ++i) out.push_back(std::to_string(from + i * step));
  if (out.back() != std::to_string(last)) out.push_back(std::to_string(last));
  return out;
}

TEST_F(Coins, LabelsCountInTenTicksThenShowTheStoredBalance) {
  struct Case {
    float start;
    int coin;  // spent; negative adds
    std::vector<std::string> labels;
  };
  // The tenth tick and the stored balance land in the same frame, so a frame
  // shows nine steps and then the balance, half a second after the change.
  const Case cases[] = {
      {5000, 1200, Counting(5000, -120, 9, 3800)},  // a tenth per tick
      {5000, -7, Counting(5000, 1, 9, 5007)},       // small amounts step by one, past the goal, then settle
      {30, 30, Counting(30, -3, 9, 0)},             // exactly the balance leaves nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coin);
    StartWith(c.start);
    coins_->SetCoin(c.coin, 0.0f);
    // The watch stops before the half second is over, so the settled value at the end of the list
    // is left out here and checked after a further 0.1 s.
    EXPECT_EQ(WatchBalance(0.48f), std::vector<std::string>(c.labels.begin(), c.labels.end() - 1));
    Seconds(0.1f);
    EXPECT_EQ(Balance(), c.labels.back());
    EXPECT_EQ(profile_->Coin(), c.start - static_cast<float>(c.coin));
  }
}

TEST_F(Coins, TheCountWaitsForItsDelay) {
  StartWith(100);
  coins_->SetCoin(-50, 1.0f);
  EXPECT_EQ(profile_->Coin(), 150.0f) << "stored at once";
  Seconds(0.9f);
  EXPECT_EQ(Balance(), "100");
  // Together with the 0.9 s above this makes 1.7 s, enough for the one second of delay and the
  // half second of counting.
  Seconds(0.8f);
  EXPECT_EQ(Balance(), "150");
}

TEST_F(Coins, AChangeOutOfRangeStoresTheBoundAndLeavesTheLabels) {
  struct Case {
    float start;
    int coin;
    float stored;
  };
  // Adding 20 to 9999990 would give 10000010, which is stored as 9999999. Spending 150 out of 100
  // would give -50, which is stored as 0.
  for (const Case c : {Case{9999990, -20, 9999999}, Case{100, 150, 0}}) {
    SCOPED_TRACE(c.coin);
    StartWith(c.start);
    const std::string before = Balance();
    coins_->SetCoin(c.coin, 0.0f);
    EXPECT_EQ(profile_->Coin(), c.stored);
    EXPECT_EQ(WatchBalance(1.0f), std::vector<std::string>{before});
  }
}

TEST_F(Coins, ThePopUpCountsUpToTheAmountThenSendsFiveCoinsToTheBalance) {
  struct Case {
    int amount;
    std::string lastShownCount;  // the nineteenth tick: the twentieth lands with the full amount
  };
  // 555: a tenth is 55, so 26 a tick (twenty ticks would make 520); a small
  // amount counts by one and stops at itself.
  for (const Case& c : {Case{555, "+494"}, Case{5, "+5"}, Case{30, "+19"}}) {
    SCOPED_TRACE(c.amount);
    coins_->ShowPnlCoin(c.amount);
    Frames(1);
    EXPECT_TRUE(Shown(coins_->settings._PnlCoin));
    const std::string full = "+" + std::to_string(c.amount);
    const std::vector<std::string> counting = Watch(0.95f, [this] { return PopUpText(); });
    ASSERT_GE(counting.size(), 2u);
    EXPECT_EQ(counting.front(), "+0");
    EXPECT_EQ(counting.back(), c.lastShownCount);
    for (const std::string& text : counting) EXPECT_LE(std::stoi(text.substr(1)), c.amount) << text;
    Seconds(0.1f);
    EXPECT_EQ(PopUpText(), full) << "a second of counting, then the amount";
    Seconds(1.6f);
    EXPECT_EQ(PopUpText(), "") << "the amount hides when the coins fly";
    EXPECT_EQ(FlyingCoins(), 5);
    Seconds(3.0f);
    EXPECT_EQ(FlyingCoins(), 0) << "every coin landed and went back to the pool";
    EXPECT_FALSE(Shown(coins_->settings._PnlCoin));
  }
}

TEST_F(Coins, FlightsTakeFreeCoinsAndNewCoinsJoinThePool) {
  const std::size_t placed = coins_->pool().size();
  ASSERT_EQ(placed, 5u);
  // The first flight uses up the five placed coins, so the second finds none free and five more
  // are made, ten in all.
  coins_->SpawnEffectCoin(Vec3(0.0f), false, Vec3(0.0f));
  coins_->SpawnEffectCoin(Vec3(0.0f), false, Vec3(0.0f));
  Seconds(0.6f);
  EXPECT_EQ(FlyingCoins(), 10);
  EXPECT_EQ(coins_->pool().size(), 10u) << "coins made while none was free join the pool";
  Seconds(2.0f);
  ASSERT_EQ(FlyingCoins(), 0);
  const Vec3 icon = coins_->settings._tranSpriteCoin->localPosition();
  for (const Ref<EffectCoin>& coin : coins_->pool()) {
    // Progress may run past the end of the arc, but the coin's position must still equal the
    // icon's without any tolerance.
    EXPECT_GT(coin->JumpProgress, 1.0f);
    EXPECT_EQ(coin->transform().localPosition(), icon) << "an arc ends exactly on the coin icon";
  }
  coins_->SpawnEffectCoin(Vec3(0.0f), false, Vec3(0.0f));
  Seconds(0.6f);
  EXPECT_EQ(coins_->pool().size(), 10u) << "free coins are used again";
}

TEST_F(Coins, CoinsOfAZoneSpreadThenFlyStraightToTheIcon) {
  const Vec3 from(100.0f, -50.0f, 0.0f);
  coins_->SpawnEffectCoin(from, true, Vec3(80.0f, 40.0f, 0.0f));
  Frames(6);  // a coin a frame
  ASSERT_EQ(FlyingCoins(), 5);
  Seconds(2.5f);
  EXPECT_EQ(FlyingCoins(), 0) << "each coin leaves the screen a moment after it arrives";
  const Vec3 icon = coins_->settings._tranSpriteCoin->localPosition();
  for (const Ref<EffectCoin>& coin : coins_->pool()) {
    const Vec3 at = coin->transform().localPosition();
    // The straight flight is held to a hundredth of a unit, not to equality as the arc is.
    EXPECT_NEAR(at.x, icon.x, 0.01f);
    EXPECT_NEAR(at.y, icon.y, 0.01f);
  }
}

TEST_F(Coins, TheBalanceLabelsAndIconHideAndShowTogether) {
  coins_->SetLabelCoinsActive(false);
  EXPECT_FALSE(Shown(coins_->settings._LabelListCoin[0]));
  EXPECT_FALSE(coins_->settings._tranSpriteCoin->gameObject().activeSelf());
  coins_->SetLabelCoinsActive(true);
  EXPECT_TRUE(Shown(coins_->settings._LabelListCoin[0]));
  EXPECT_TRUE(coins_->settings._tranSpriteCoin->gameObject().activeSelf());
}

}  // namespace
}  // namespace bf
