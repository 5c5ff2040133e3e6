/*
 * Drives the vehicle, stick man and prop shops in the real scene, through coins, rewarded videos,
 * unlocks by id and the seasonal event. Control takes the same path in most tests: run_ opens a
 * shop, a click on an item puts it in that shop's buy panel, and the panel's buttons then act on
 * the shown item. Results are read back from the item's button, the profile, the run and the
 * bridge, which counts the videos asked for. OnTheRunScreen or Open must run first, because the
 * fixture's pointers are null until then. The test on disk builds worlds of its own over one
 * folder instead.
 */
#include <gtest/gtest.h>

#include "game/SeasonalEvent.h"
#include "live/NoelManager.h"
#include "hazards/PropHolder.h"
#include "localization/LanguageSetting.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"
#include "profile/CatalogueReading.h"
#include "ragdoll/StickMan.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// The first catalogue entry whose "Ads" is `ads` and whose "Type" is empty.
int WithVideos(const nlohmann::json& entries, int ads) {
  for (const auto& entry : entries) {
    // ID 0 is passed over, so a usable result is above 0 and callers can check for that. An empty
    // "Type" keeps seasonal entries out, as those are not listed on the fixture's usual day.
    if (ReadInt(entry, "Ads") == ads && ReadText(entry, "Type").empty() && ReadInt(entry, "ID") != 0) {
      return ReadInt(entry, "ID");
    }
  }
  return -1;
}

// The ID of the first entry with a "Type", whatever that type is, or -1 when there is none. ID 0
// is not skipped here, so the caller checks for 0 or more.
int Seasonal(const nlohmann::json& entries) {
  for (const auto& entry : entries) {
    if (!ReadText(entry, "Type").empty()) return ReadInt(entry, "ID");
  }
  return -1;
}

class Shops : public test::MenuFixture {
 protected:
  // A run on map 1, ready for set-up.
  void OnTheRunScreen() {
    // Open loads the scene and fills the fixture's pointers, and only then can a run start on map
    // 1. The extra frame lets the run settle before a shop is opened.
    Open();
    ASSERT_TRUE(StartRun(world_, 1));
    Frames(1);
  }
  void GiveCoins(float coins) { profile_->SetCoin(coins); }
  static std::string Text(const Ref<Label>& label) { return label ? label->text() : "<none>"; }
  static bool ButtonShown(const Ref<Button>& button) { return button && button->gameObject().activeSelf(); }
  // The buy panel's video button, pressed as a player would.
  static void PressVideo(BuyPanel& panel) { panel.settings._BtnBuyAds->Click(); }
  static void PressCoins(BuyPanel& panel) { panel.settings._BtnBuyCoin->Click(); }
};

// The first click on a locked prop only shows it in the buy panel. Each granted video then takes
// one off the count, and the one that brings it to nothing both unlocks the prop and places it.
TEST_F(Shops, ThreeVideosUnlockAPropThatIsPlacedAtOnce) {
  OnTheRunScreen();
  const int id = WithVideos(profile_->PropData, 3);
  ASSERT_GT(id, 0) << "the catalogue has a prop unlocked by three videos";
  run_->ClickPropBt();
  ASSERT_FALSE(run_->PropHolders().empty());
  PropHolder* place = run_->PropHolders()[0].Get();
  // The place is chosen before the prop, so that the unlock has somewhere to put it.
  run_->GetPosiSetProp(*place);
  BtnProp* prop = Prop(id);
  ASSERT_NE(prop, nullptr);
  prop->Click();  // locked: only shown
  BuyPanel& panel = *catalogue_->PropBuyPanel();
  EXPECT_EQ(panel.shownItem(), prop);
  EXPECT_EQ(Text(panel.settings._TxtWatchVideoBuy), "3 times");
  bridge_->rewardGranted = true;
  // From a cost of 3, the first press leaves 2 and the second leaves 1, with the prop still
  // locked. The third press, after the loop, unlocks it, which makes three requests in all.
  for (int left : {2, 1}) {
    PressVideo(panel);
    EXPECT_FALSE(prop->Owned());
    EXPECT_EQ(Text(panel.settings._TxtWatchVideoBuy), std::to_string(left) + " times");
  }
  EXPECT_FALSE(place->_PropCurrent) << "nothing placed before the unlock";
  PressVideo(panel);
  EXPECT_TRUE(prop->Owned());
  EXPECT_EQ(bridge_->rewardRequests, 3);
  EXPECT_FALSE(ButtonShown(panel.settings._BtnBuyCoin)) << "nothing left to buy";
  EXPECT_FALSE(ButtonShown(panel.settings._BtnBuyAds));
  EXPECT_FALSE(Shown(prop->settings.lock));
  EXPECT_TRUE(place->_PropCurrent) << "the unlocked prop is put on the place at once";
  // Comparing templates shows that the place holds this prop and not just some prop.
  EXPECT_EQ(place->_PropTemplate, prop->_PropTemplate);
}

// The reward is never granted here, so the video is asked for once, but the count stays at 2 and
// the vehicle stays locked.
TEST_F(Shops, AVideoWithoutItsRewardChangesNothing) {
  OnTheRunScreen();
  BtnVehicle* vehicle = Vehicle(WithVideos(profile_->VehicleShop, 2));
  ASSERT_NE(vehicle, nullptr);
  run_->ShowPnlVehicle();
  vehicle->SetPoseString();
  PressVideo(*catalogue_->VehicleBuyPanel());
  EXPECT_EQ(bridge_->rewardRequests, 1);
  EXPECT_EQ(vehicle->_CostWatchVideo, 2);
  EXPECT_FALSE(vehicle->Owned());
}

// One launch of the game on the save in `folder`: the scene's first frame,
// then `play` with the stick man shop's button of `id`.
template <class Play>
void Launch(const std::filesystem::path& folder, int id, Play play) {
  // Each call builds a world of its own and drops it on return, so a second launch knows of the
  // first only what the folder kept. The references handed to `play` must not be held beyond the
  // call.
  World world(WorldOptions{3u, {}});
  // The store goes in before the scene is loaded, so that the scene starts from this folder's
  // save.
  world.SetService(SettingsStore::OpenFolder(folder).store);
  auto* bridge = world.CreateGameObject("TestBridge")->AddComponent<test::StandInBridge>();
  ASSERT_NE(LoadGameScene(world), nullptr);
  world.Tick(1.0f / 60.0f);
  LevelCTL* catalogue = world.GetService<LevelCTL>();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_TRUE(StartRun(world, 1));
  world.GetService<GamePlayCTL>()->ShowStickShop();
  BtnStickMan* man = test::WithId(catalogue->_AllBtnStick, id);
  ASSERT_NE(man, nullptr);
  play(*man, *catalogue, *bridge);
}

TEST(ShopsOnDisk, VideosWatchedBeforeARestartStillCount) {
  test::TempDir dir;
  int id = -1;
  {
    // A throwaway world with its save in memory finds the ID, so the folder is still untouched
    // when the first launch opens it.
    World probe(WorldOptions{3u, {}});
    probe.SetService(SettingsStore::InMemory());
    ASSERT_NE(LoadGameScene(probe), nullptr);
    id = WithVideos(probe.GetService<Func>()->StickManShop, 3);
  }
  ASSERT_GT(id, 0) << "the catalogue has a stick man unlocked by three videos";
  Launch(dir.path(), id, [](BtnStickMan& man, LevelCTL& catalogue, test::StandInBridge& bridge) {
    man.SetClick();
    bridge.rewardGranted = true;
    catalogue.StickBuyPanel()->settings._BtnBuyAds->Click();
    EXPECT_EQ(man._CostWatchVideo, 2);
    // Clicking him again shows him in the panel anew, and its text must now give the lowered
    // count.
    man.SetClick();
    EXPECT_EQ(catalogue.StickBuyPanel()->settings._TxtWatchVideoBuy->text(), "2 times");
  });
  // The language changes between the two launches, while no world is open on the folder, so the
  // second one starts in Spanish. The count of 2 has to survive both the restart and the change of
  // language.
  SettingsStore::OpenFolder(dir.path()).store->SetString(kLanguageKey, "Spanish");
  Launch(dir.path(), id, [](BtnStickMan& man, LevelCTL& catalogue, test::StandInBridge&) {
    EXPECT_EQ(man._CostWatchVideo, 2) << "the counter is kept per stick man";
    man.SetClick();
    EXPECT_EQ(catalogue.StickBuyPanel()->settings._TxtWatchVideoBuy->text(), "2 veces")
        << "the count reads in the player's language";
  });
}

TEST_F(Shops, BuyingWithExactlyThePriceLeavesNothingAndTooFewCoinsBuyNothing) {
  OnTheRunScreen();
  BtnVehicle* first = Vehicle(1);
  BtnVehicle* second = Vehicle(2);
  ASSERT_TRUE(first && second);
  // The balance equals the price, so the purchase must be allowed at equality and leave exactly 0.
  // The second vehicle is then tried with that 0 and refused.
  GiveCoins(static_cast<float>(first->_CostCoin));
  run_->ShowPnlVehicle();
  first->SetPoseString();
  PressCoins(*catalogue_->VehicleBuyPanel());
  EXPECT_TRUE(first->Owned());
  EXPECT_EQ(profile_->Coin(), 0.0f);
  ASSERT_NE(run_->CurrentVehicle(), nullptr) << "a bought vehicle goes under the stick man at once";
  EXPECT_FALSE(Shown(run_->widgets._PnlVehicle)) << "and the shop closes";
  run_->ShowPnlVehicle();
  second->SetPoseString();
  PressCoins(*catalogue_->VehicleBuyPanel());
  EXPECT_FALSE(second->Owned());
  EXPECT_EQ(profile_->Coin(), 0.0f);
  GiveCoins(10000);
  // This calls the item directly, past the panel, to show that an owned vehicle itself declines a
  // second payment.
  first->BuyCoins();
  EXPECT_EQ(profile_->Coin(), 10000.0f) << "nobody pays twice";
}

// An "Ads" of 0 means that videos cannot unlock the item, not that no more are needed.
TEST_F(Shops, VideosNeverUnlockACoinsOnlyVehicle) {
  OnTheRunScreen();
  BtnVehicle* coinsOnly = Vehicle(WithVideos(profile_->VehicleShop, 0));
  ASSERT_NE(coinsOnly, nullptr);
  BtnVehicle* withVideos = Vehicle(WithVideos(profile_->VehicleShop, 2));
  BuyPanel& panel = *catalogue_->VehicleBuyPanel();
  run_->ShowPnlVehicle();
  // The order matters: the vehicle with videos turns the panel's video button on, so the
  // coins-only one after it has to turn it off.
  withVideos->SetPoseString();
  EXPECT_TRUE(ButtonShown(panel.settings._BtnBuyAds));
  coinsOnly->SetPoseString();
  EXPECT_FALSE(ButtonShown(panel.settings._BtnBuyAds)) << "no video button left over from the vehicle before";
  bridge_->rewardGranted = true;
  // The panel's button is hidden, so the item is called directly. Even with a reward ready it must
  // refuse before asking for a video, which is why the request count stays at 0.
  coinsOnly->BuyWatchAds();
  EXPECT_EQ(bridge_->rewardRequests, 0);
  EXPECT_FALSE(coinsOnly->Owned());
}

TEST_F(Shops, WithEverythingUnlockedOpeningAShopLeavesItsBuyPanelAlone) {
  OnTheRunScreen();
  // With each vehicle unlocked, opening the shop finds no locked item to put in the buy panel.
  for (const Ref<BtnVehicle>& vehicle : catalogue_->_AllBtnVehicle) catalogue_->UnLockVehicleWithID(vehicle->ID);
  BuyPanel& panel = *catalogue_->VehicleBuyPanel();
  run_->ShowPnlVehicle();
  Vehicle(3)->SetPoseString();  // choosing closes the shop
  ASSERT_FALSE(Shown(run_->widgets._PnlVehicle));
  const std::string name = Text(panel.settings._TxtName);
  // Vehicle 3 was the last one shown, and reopening must leave both it and its name in the panel.
  run_->ShowPnlVehicle();
  EXPECT_TRUE(Shown(run_->widgets._PnlVehicle));
  EXPECT_EQ(panel.shownItem(), Vehicle(3));
  EXPECT_EQ(Text(panel.settings._TxtName), name);
}

TEST_F(Shops, OpeningAShopShowsItsFirstLockedItem) {
  OnTheRunScreen();
  // No item is clicked: opening the shop alone fills the buy panel.
  run_->ShowStickShop();
  ASSERT_TRUE(Shown(run_->widgets._PnlStickShop));
  const ShopItemButton* shown = catalogue_->StickBuyPanel()->shownItem();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, StickMan(2)) << "stick man 1 is owned from the start";
}

TEST_F(Shops, UnlockingByIdFromElsewhereUpdatesTheButtons) {
  OnTheRunScreen();
  BtnStickMan* man = StickMan(4);
  ASSERT_TRUE(Shown(man->settings.lock));
  // The unlock comes through the catalogue and not through a purchase, yet the button's lock must
  // go at once, with no frame run in between.
  catalogue_->UnLockStickShopWithID(4);
  EXPECT_FALSE(Shown(man->settings.lock));
  EXPECT_TRUE(man->Owned());
  catalogue_->UnLockMapWithID(3);
  EXPECT_TRUE(MapButton(3)->Owned());
  EXPECT_FALSE(Shown(MapButton(3)->settings.Lock));
}

TEST_F(Shops, ChoosingAnUnlockedStickManMakesHimTheRider) {
  OnTheRunScreen();
  catalogue_->UnLockStickShopWithID(3);
  run_->ShowStickShop();
  // He is already unlocked, so this click chooses him. On a locked stick man the same call only
  // shows him in the buy panel.
  StickMan(3)->SetClick();
  EXPECT_EQ(profile_->StickManCurrent(), 3.0f);
  EXPECT_FALSE(Shown(run_->widgets._PnlStickShop)) << "the choice closes the shop";
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  EXPECT_EQ(run_->CurrentStickMan()->settings.ID, 3);
}

TEST_F(Shops, TheStickManBuyPanelSaysHowEasilyHeTears) {
  OnTheRunScreen();
  run_->ShowStickShop();
  BuyPanel& panel = *catalogue_->StickBuyPanel();
  ASSERT_TRUE(panel.settings._TxtTrait);
  const struct {
    const char* toughness;
    const char* line;
  } cases[] = {
      {"ToughLow", "Fragile: tears apart easily"},
      {"ToughMid", "Tears in a hard crash"},
      {"ToughHigh", "Armoured: hard to tear"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toughness);
    int id = -1;
    // The loop runs to the end, so the last stick man with this toughness is used. Seasonal ones
    // are left out because they have no button on this day.
    for (const auto& entry : profile_->StickManShop) {
      if (ReadText(entry, "Toughness") == c.toughness && ReadText(entry, "Type").empty()) id = ReadInt(entry, "ID");
    }
    ASSERT_GT(id, 0) << "some stick man in the catalogue has this toughness";
    StickMan(id)->SetClick();  // shown, locked or not
    // Shown reads the label's own active flag, so the check still holds if clicking an owned stick
    // man has closed the shop around it.
    EXPECT_TRUE(Shown(panel.settings._TxtTrait));
    EXPECT_EQ(Text(panel.settings._TxtTrait), c.line);
  }
  // A stick man the catalogue gives no toughness shows no line, not the last one's.
  StickMan(1)->trait.clear();
  // The line shown before belongs to the last case, so the panel has to hide its label and not
  // merely leave the text alone.
  StickMan(1)->SetClick();
  EXPECT_FALSE(Shown(panel.settings._TxtTrait));
  EXPECT_FALSE(catalogue_->VehicleBuyPanel()->settings._TxtTrait) << "vehicles have no such line";
}

// The scene is loaded twice in one world, first out of season and then in it, because the list of
// items depends on the device's day when the screens build their buttons.
TEST_F(Shops, SeasonalItemsAreListedInSeasonOnlyAndAreNotSoldForCoins) {
  Open();
  const int sleigh = Seasonal(profile_->VehicleShop);
  ASSERT_GE(sleigh, 0) << "the catalogue has a seasonal vehicle";
  EXPECT_EQ(Vehicle(sleigh), nullptr) << "out of season it is not listed";
  // The first scene is taken down, and a frame run, before another is loaded. Pointers into it are
  // dead from here on; the second Open fetches them again, and the vehicle is looked up anew.
  world_.Destroy(world_.FindRoot("Game"));
  Frames(1);

  // The clock has to move before Open, whose first frame builds the buttons.
  device_->SetLocal(DateTime::Civil(2026, 12, 23, 9, 0, 0));  // the seasonal event's window
  Open();
  const SeasonalEvent* season = world_.GetService<SeasonalEvent>();
  ASSERT_NE(season, nullptr);
  ASSERT_TRUE(season->CanRewardNoel());
  const NoelManager* noel = world_.FindObjectOfType<NoelManager>(true);
  ASSERT_NE(noel, nullptr);
  EXPECT_FALSE(Shown(noel->settings.panelNoel));
  ASSERT_TRUE(StartRun(world_, 1));
  run_->ShowPnlVehicle();
  BtnVehicle* button = Vehicle(sleigh);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(Shown(button->settings.coinIcon)) << "a seasonal price is the event's marker, not coins";
  // The balance is ample, so a refusal cannot come from a lack of coins. Pressing the coin button
  // must open the event's panel and leave both balance and ownership as they were.
  GiveCoins(100000);
  button->SetPoseString();
  PressCoins(*catalogue_->VehicleBuyPanel());
  EXPECT_TRUE(Shown(noel->settings.panelNoel)) << "the seasonal panel opens instead";
  EXPECT_FALSE(button->Owned());
  EXPECT_EQ(profile_->Coin(), 100000.0f);
}

}  // namespace
}  // namespace bf
