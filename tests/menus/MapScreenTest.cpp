/*
 * Checks the map screen, where each map has a button that can open a start panel, be bought, be
 * tried out or start a run. The fixture opens the game and moves on to this screen, and the tests
 * then call the button handlers and look at the profile, the catalogue and the run. Ownership
 * lives in the profile's list of unlocked ids, which decides what a button shows and which maps
 * may be suggested. The last test builds its own world, because it has to change the map data
 * before the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hazards/Map.h"
#include "menus/MenuFixture.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Picture.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

class MapScreen : public test::MenuFixture {
 protected:
  void SetUp() override {
    Open();
    menu_->LevelSelectShow();
    Frames(1);
  }
  // Map ids start at 1, so 0 can stand for no run.
  int RunMapId() const { return run_->MapCurrent() ? run_->MapCurrent()->ID : 0; }
  // Counts how often the id is stored, so a map added twice would show up as 2 where a plain
  // ownership check would still pass.
  int OwnedCount(int id) const {
    const std::vector<int> ids = profile_->MapUnLock();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
};

TEST_F(MapScreen, OneButtonPerMapAtItsAnchorLockedUntilBought) {
  ASSERT_EQ(static_cast<int>(catalogue_->_AllLevels.size()), profile_->_AllMapCount());
  const Transform* anchors = catalogue_->settings._ParentPosi.Get();
  for (int i = 0; i < profile_->_AllMapCount(); ++i) {
    const BtnLevel* button = catalogue_->_AllLevels[i].Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ID, i + 1);
    EXPECT_EQ(button->transform().position(), anchors->GetChild(i)->position());
    EXPECT_TRUE(button->_ThisMap) << "map " << i + 1 << " has its template";
  }
  const BtnLevel& owned = *MapButton(1);
  EXPECT_EQ(owned.settings._ImgMap->color(), Color(1, 1, 1, 1));
  EXPECT_FALSE(Shown(owned.settings.Lock));
  EXPECT_TRUE(Shown(owned.settings._BtnPlay));
  EXPECT_EQ(owned.settings._SpriteDot->sprite().name, "zc");
  const BtnLevel& locked = *MapButton(2);
  EXPECT_EQ(locked.settings._ImgMap->color(), Color(0, 0, 0, 80.0f / 255.0f));
  EXPECT_TRUE(Shown(locked.settings.Lock));
  EXPECT_FALSE(Shown(locked.settings._BtnPlay));
  for (const Ref<GameObject>& control : locked.settings._LockedControls) EXPECT_TRUE(Shown(control));
  EXPECT_NE(locked.settings._SpriteDot->sprite().name, "zc");
}

TEST_F(MapScreen, OneStartPanelOpensAtATimeAndATapOnItAgainClosesIt) {
  BtnLevel* first = MapButton(1);
  BtnLevel* second = MapButton(2);
  first->ClickShowMap();
  EXPECT_TRUE(first->StartPanelOpen());
  EXPECT_FALSE(Shown(first->settings._TxtNameLevel2));
  EXPECT_EQ(catalogue_->_BtnCurrentLevel.Get(), first);
  second->ClickShowMap();
  EXPECT_FALSE(first->StartPanelOpen()) << "opening another closes the first";
  EXPECT_TRUE(Shown(first->settings._TxtNameLevel2));
  EXPECT_TRUE(second->StartPanelOpen());
  EXPECT_EQ(catalogue_->_BtnCurrentLevel.Get(), second);
  // Two taps within one frame, while the panel still animates: open and closed by the flag.
  second->ClickShowMap();
  EXPECT_FALSE(second->StartPanelOpen());
  EXPECT_EQ(catalogue_->_BtnCurrentLevel.Get(), nullptr);
  // The two taps start from a closed panel this time, so the pair opens it and closes it again
  // within one frame.
  second->ClickShowMap();
  second->ClickShowMap();
  EXPECT_FALSE(second->StartPanelOpen());
  // The open flag changes at once but the panel shrinks over time, so its scale is looked at only
  // after the animation has had half a second.
  Seconds(0.5f);
  EXPECT_EQ(second->settings._BtnStartMap->transform().localScale().x, 0.0f) << "closed is shrunk to nothing";
}

TEST_F(MapScreen, PlayStartsARunOnAnUnlockedMapOnly) {
  // Map 2 is still locked, so the click must neither show the run screen nor choose a map.
  MapButton(2)->Click();
  EXPECT_FALSE(menu_->RunScreenShown());
  EXPECT_EQ(RunMapId(), 0);
  world_.GetService<SettingsStore>()->SetInt("ShowAdsPlay", 1);
  MapButton(1)->Click();
  EXPECT_EQ(bridge_->interstitials.back(), "playing") << "the remote setting puts an advert before the run";
  EXPECT_TRUE(menu_->RunScreenShown());
  EXPECT_FALSE(menu_->MapScreenShown());
  EXPECT_EQ(RunMapId(), 1);
  EXPECT_FALSE(run_->IsTestMap());
}

TEST_F(MapScreen, BuyingAMapSpendsItsPriceOnce) {
  BtnLevel* map = MapButton(2);
  // Ten coins more than the price, so exactly 10 must be left after the purchase.
  profile_->SetCoin(static_cast<float>(map->_Cost + 10));
  map->BuyUnLock();
  EXPECT_EQ(profile_->Coin(), 10.0f);
  EXPECT_TRUE(map->Owned());
  EXPECT_FALSE(Shown(map->settings.Lock));
  EXPECT_TRUE(Shown(map->settings._BtnPlay));
  const auto& events = bridge_->SentEvents();
  EXPECT_NE(std::find(events.begin(), events.end(),
                      "spend_virtual_currency item_name=level2 value=" + std::to_string(map->_Cost) +
                          " virtual_currency_name=item_name"),
            events.end());
  // There is plenty of money for a second purchase, so only the ownership can be what stops it.
  profile_->SetCoin(100000.0f);
  map->BuyUnLock();
  EXPECT_EQ(profile_->Coin(), 100000.0f) << "an owned map is not bought again";
  EXPECT_EQ(OwnedCount(2), 1);
  BtnLevel* dear = MapButton(profile_->_AllMapCount());
  profile_->SetCoin(static_cast<float>(dear->_Cost - 1));
  dear->BuyUnLock();
  EXPECT_FALSE(dear->Owned()) << "one coin short buys nothing";
  EXPECT_EQ(profile_->Coin(), static_cast<float>(dear->_Cost - 1));
}

TEST_F(MapScreen, ATrialRunNeedsTheVideosReward) {
  // No reward has been granted yet, so the trial must not start. The same call succeeds once the
  // bridge grants it.
  MapButton(3)->PlayTest();
  EXPECT_EQ(RunMapId(), 0);
  bridge_->rewardGranted = true;
  MapButton(3)->PlayTest();
  EXPECT_EQ(RunMapId(), 3);
  EXPECT_TRUE(run_->IsTestMap());
  EXPECT_FALSE(MapButton(3)->Owned()) << "a trial unlocks nothing";
}

TEST_F(MapScreen, SuggestionsOfferOnlyLockedMapsBeforeTheLast) {
  const int last = profile_->_AllMapCount();
  // Unlocks map 2 up to the one before the last. Map 1 is owned from the start, so the last map is
  // the only locked one and there is nothing to offer.
  for (int id = 2; id < last; ++id) catalogue_->UnLockMapWithID(id);
  catalogue_->SetSuggestMap();
  EXPECT_FALSE(catalogue_->SuggestionShown()) << "only the last map is locked";
  std::vector<int> owned;
  for (int id = 1; id <= last; ++id) {
    // With every map but 4 owned there is a single candidate, so the result does not depend on how
    // a suggestion is picked.
    if (id != 4) owned.push_back(id);
  }
  profile_->SetMapUnLock(owned);
  catalogue_->SetSuggestMap();
  ASSERT_TRUE(catalogue_->SuggestionShown());
  EXPECT_EQ(catalogue_->ThisMapSuggest.Root()->GetComponent<Map>()->ID, 4);
}

TEST(MapScreenContent, AMapMissingFromTheCatalogueIsLoggedAndItsButtonLeftOut) {
  World world(WorldOptions{5u, {}});
  world.SetService(SettingsStore::InMemory());
  ASSERT_NE(LoadGameScene(world), nullptr);
  nlohmann::json& maps = world.GetService<Func>()->MapData;
  // Taken before the entry is removed. With ten maps, nine entries remain and ids 1 to 9 are asked
  // for. Id 3 is not found, which leaves eight buttons, two fewer than this count.
  const std::size_t count = maps.size();
  // The entry has to go after the scene has loaded the data and before the first tick, which is
  // when the buttons are made.
  maps.erase(maps.begin() + 2);  // map 3
  test::LogCapture log;
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(log.Count("no map with ID 3"), 1);
  const LevelCTL* catalogue = world.GetService<LevelCTL>();
  ASSERT_NE(catalogue, nullptr);
  // The screen asks for ids 1 to the number of entries; the one without an entry is skipped.
  EXPECT_EQ(catalogue->_AllLevels.size(), count - 2);
  EXPECT_EQ(test::WithId(catalogue->_AllLevels, 3), nullptr);
  EXPECT_NE(test::WithId(catalogue->_AllLevels, 4), nullptr);
}

}  // namespace
}  // namespace bf
