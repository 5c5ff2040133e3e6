#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live/DailyBonus.h"
#include "live/DailyBonusCTL.h"
#include "live/MissionSet.h"
#include "live/MissionText.h"
#include "menus/MenuFixture.h"
#include "profile/CatalogueKind.h"

namespace bf {
namespace {

// The missions and the daily reward in the game scene, reaching the coins
// through the main menu and the unlocks through the catalogue screens.
class LiveFeatures : public test::MenuFixture {
 protected:
  DailyBonusCTL& Daily() {
    DailyBonusCTL* daily = world_.GetService<DailyBonusCTL>();
    EXPECT_NE(daily, nullptr) << "the game scene has no daily reward";
    return *daily;
  }
  bool DailyPanelUp() { return Shown(Daily().settings._PnlDaiLyBonus); }
};

TEST_F(LiveFeatures, ANewDayOpensTheDailyRewardOverTheMainMenuAndItsCoinsReachTheBalance) {
  Open(/*dailyRewardDue=*/true);
  EXPECT_TRUE(DailyPanelUp());
  EXPECT_FALSE(menu_->MainMenuShown()) << "the main menu waits behind the panel";
  const std::vector<std::string> plan = profile_->DailyReward();
  ASSERT_EQ(plan.size(), 8u);
  EXPECT_NE(plan[7], "Coin") << "the plan was made once the catalogue screens had their buttons";

  Daily().Recieve();
  EXPECT_FALSE(DailyPanelUp());
  EXPECT_TRUE(menu_->MainMenuShown());
  EXPECT_EQ(profile_->Coin(), 500.0f) << "day 1, credited through the coin display";
  Seconds(5.0f);
  EXPECT_EQ(Balance(), "500") << "the balance label counts up after its delay";
  EXPECT_TRUE(Daily().IsDailyStepOver());
}

TEST_F(LiveFeatures, TheDaySevenItemIsPicturedAndUnlockedByTheCatalogueScreens) {
  Open();
  EXPECT_FALSE(DailyPanelUp()) << "today's reward was seen already";
  ASSERT_GE(catalogue_->_AllBtnVehicle.size(), 2u);
  BtnVehicle& locked = *catalogue_->_AllBtnVehicle[1].Get();
  // Everything unlocked but one vehicle, which the day-7 gift must then be.
  for (CatalogueKind kind : {CatalogueKind::Map, CatalogueKind::Prop, CatalogueKind::Vehicle, CatalogueKind::StickMan}) {
    std::vector<int> ids;
    for (int id = FirstCatalogueId(kind); id < FirstCatalogueId(kind) + CatalogueCount(*profile_, kind); ++id) {
      if (kind != CatalogueKind::Vehicle || id != locked.ID) ids.push_back(id);
    }
    StoreUnlockedIds(*profile_, kind, ids);
  }
  profile_->SetDailyCount(6);
  DailyRewardSeenOn(Today().AddDays(-1));

  Daily().CreateDaily();  // as on the first frame of the next day's launch
  ASSERT_TRUE(DailyPanelUp());
  const DailyBonus& gift = *Daily().settings._AllDailyBonus.at(6).Get();
  EXPECT_EQ(gift._type, DailyType::Vehicle);
  EXPECT_EQ(gift.IdGift, locked.ID);
  EXPECT_EQ(gift._nameGift, locked.itemName);
  EXPECT_FALSE(gift.SpriteGiftKhac.name.empty()) << "the vehicle shop's picture of it";
  EXPECT_EQ(gift.SpriteGiftKhac.name, catalogue_->GetSprVehicle(locked.itemName).name);
  EXPECT_FALSE(locked.Owned());

  Daily().Recieve();
  EXPECT_TRUE(locked.Owned());
  EXPECT_FALSE(Shown(locked.settings.lock)) << "its shop button shows it unlocked";
}

// The run screen, and the missions on it, come up with the first run: its
// banner already shows the mission drawn for this save.
TEST_F(LiveFeatures, TheFirstRunsBannerShowsTheMissionDrawnForIt) {
  Open();
  ASSERT_TRUE(StartRun(world_, 1));
  MissionSet* missions = world_.GetService<MissionSet>();
  ASSERT_NE(missions, nullptr) << "the run screen has no missions";
  const float target = profile_->MissionSaveEndCount();
  EXPECT_GT(target, 0.0f) << "a mission was drawn";
  EXPECT_EQ(missions->settings._TxtCountStartGame->text(), MissionCountText(0.0f, target));
  EXPECT_FALSE(missions->settings._TxtMissionStartGame->text().empty());
}

TEST_F(LiveFeatures, AMetMissionPaysItsRewardThroughTheMainMenu) {
  Open();
  profile_->SetMissionSaveName("Score");
  profile_->SetOneTimeMission(-1);
  profile_->SetMissionSaveEndCount(100.0f);
  profile_->SetMissionSaveCurrentCount(150.0f);
  ASSERT_TRUE(StartRun(world_, 1));  // the run screen, and the missions on it, come up
  Frames(2);
  MissionSet* missions = world_.GetService<MissionSet>();
  ASSERT_NE(missions, nullptr) << "the run screen has no missions";
  ASSERT_TRUE(missions->IsComplete());

  const float before = profile_->Coin();
  missions->Receive();
  EXPECT_EQ(profile_->Coin(), before + 10.0f);
  EXPECT_EQ(profile_->CoinGetAfterCompleteMission(), 20);
  bridge_->rewardGranted = true;
  missions->ClickX2Coin();
  EXPECT_EQ(profile_->Coin(), before + 20.0f) << "the advert pays the reward once more";
}

}  // namespace
}  // namespace bf
