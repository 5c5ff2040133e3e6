// What the menu screens' scene data must hold for the screens to work.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "localization/LanguageCTL.h"
#include "menus/ItemPictures.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"
#include "profile/CatalogueReading.h"
#include "support/RecordingAudio.h"

namespace bf {
namespace {

// The game is opened before each test of this fixture. The click test below stands outside it,
// because its audio recorder has to be installed before the scene loads.
class MenuContent : public test::MenuFixture {
 protected:
  void SetUp() override { Open(); }
};

TEST_F(MenuContent, TheSettingsPanelHasTheLanguageButtonWithItsCaptionAndClick) {
  // The settings panel is opened only further down, so the search has to take in inactive objects
  // to find the button.
  const auto buttons = world_.FindObjectsOfType<LanguageCTL>(true);
  ASSERT_EQ(buttons.size(), 1u) << "one language button in the scene";
  LanguageCTL& language = *buttons.front();
  ASSERT_TRUE(language._TxtLanguageChange);
  EXPECT_TRUE(language.transform().IsChildOf(menu_->settings._PnlSetting->transform()));
  Button* button = language.GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  // Exactly one binding is required, since a second one to the same method would move on two
  // languages with one click.
  ASSERT_EQ(button->onClick_.bindings.size(), 1u);
  // The click is wired by a target and a method name held as text. Both are checked as data here,
  // and the Click call below shows that they lead to the language change.
  EXPECT_EQ(button->onClick_.bindings[0].target.Get(), &language);
  EXPECT_EQ(button->onClick_.bindings[0].method, "ChangeLanguage");

  menu_->ActiveSetting();
  Frames(1);
  EXPECT_EQ(language._TxtLanguageChange->text(), "English");
  button->Click();
  EXPECT_EQ(language._TxtLanguageChange->text(), "Spanish");
  EXPECT_EQ(profile_->Language(), "Spanish");
}

TEST(MenuContentClick, TheLanguageButtonClicksThroughTheMainMenu) {
  World world(WorldOptions{5u, {}});
  world.SetService(SettingsStore::InMemory());
  auto played = test::RecordingAudio::Install(world);
  ASSERT_NE(LoadGameScene(world), nullptr);
  world.Tick(1.0f / 60.0f);
  LanguageCTL* language = world.FindObjectOfType<LanguageCTL>(true);
  ASSERT_NE(language, nullptr);
  // Sounds may already have been played while the game opened, so the test looks for exactly one
  // more than this.
  const std::size_t before = played->size();
  language->ChangeLanguage();
  ASSERT_EQ(played->size(), before + 1);
  EXPECT_EQ(played->back().clip, "Sounds/UI/click");
}

TEST_F(MenuContent, EveryWidgetTheScreensNeedIsThere) {
  const MainMenuCTL::Settings& m = menu_->settings;
  // Each entry joins a group of widgets with a logical and, so a failure says that something in
  // the group is absent but not which widget.
  const bool mainMenu[] = {m._PnlMainMenu && m._PnlAnimShowMainMenu && m._PnlSelectStage && m._BGTron,
                           m._PnlGamePlay && m._PnlUiGamePlay && m._PnlPause && m._PnlSetting && m._Pnlrate,
                           m._AudioClick && m._TxtSoundOn && m._TxtSoundOff && m._CircleMoveSound,
                           m._TxtSlowOn && m._TxtSlowOff && m._CircleMoveSlow && m._TxtRate && m._TxtLikeus};
  for (bool present : mainMenu) EXPECT_TRUE(present);
  const CoinDisplay::Settings& c = coins_->settings;
  EXPECT_TRUE(!c._LabelListCoin.empty() && c._tranSpriteCoin && c._PnlCoin && c._TxtNumCoin && c._EffectCoinTemplate &&
              c._ParentSinhCoinEffect && c._EffectTakeCoin);
  // One flight sends five coins, so with five placed in the scene the first flight needs no new
  // ones.
  EXPECT_EQ(c._ListEffectCoin.size(), 5u);
  for (BuyPanel* panel : {catalogue_->PropBuyPanel(), catalogue_->StickBuyPanel(), catalogue_->VehicleBuyPanel()}) {
    ASSERT_NE(panel, nullptr);
    const BuyPanel::Settings& b = panel->settings;
    EXPECT_TRUE(b._BtnBuyCoin && b._BtnBuyAds && b._TxtCoinBuy && b._TxtWatchVideoBuy && b._TxtName &&
                b._SpriteShowInShop && b.iconCoins);
  }
  // The run's shop panels are the menus' shops.
  EXPECT_TRUE(run_->widgets._PnlVehicle->transform().IsChildOf(m._PnlUiGamePlay->transform()));
  EXPECT_TRUE(run_->widgets._PnlStickShop->transform().IsChildOf(m._PnlUiGamePlay->transform()));
  EXPECT_TRUE(run_->widgets._PnlProp->transform().IsChildOf(m._PnlUiGamePlay->transform()));
}

TEST_F(MenuContent, ShopsListEveryItemOutOfSeasonWithAPictureOfItsOwn) {
  // Entries and pictures are references into the profile and the catalogue, which outlive the test
  // body. Only the number of listed buttons is copied.
  struct Kind {
    const nlohmann::json& entries;
    const char* nameKey;
    std::size_t listed;
    const std::vector<Sprite>& pictures;
  };
  const Kind kinds[] = {
      {profile_->MapData, "LevelName", catalogue_->_AllLevels.size(), catalogue_->settings._ImgMap},
      {profile_->VehicleShop, "NameVehicle", catalogue_->_AllBtnVehicle.size(), catalogue_->settings._SpriteVehicle},
      {profile_->StickManShop, "NameDoll", catalogue_->_AllBtnStick.size(), catalogue_->settings._ListSpriteStickShop},
  };
  // Gathers the paths of all pictures that some ItemPictures component is told to draw. The loop
  // after it requires every shop item's picture to be among them.
  std::set<std::string> ordered;
  for (const auto* holder : world_.FindObjectsOfType<ItemPictures>(true)) {
    for (const ItemPictures::Order& order : holder->settings._Pictures) {
      EXPECT_TRUE(order.source) << order.picture << " has a template to draw";
      ordered.insert(order.picture);
    }
  }
  for (const Kind& kind : kinds) {
    // An empty catalogue would pass the loop below without checking a single item.
    ASSERT_GT(kind.entries.size(), 0u);
    std::size_t ordinary = 0;
    for (const auto& entry : kind.entries) {
      // An entry with a Type text is not counted towards the buttons the shop should list, yet it
      // still has to have a picture.
      ordinary += ReadText(entry, "Type").empty() ? 1 : 0;
      const std::string name = ReadText(entry, kind.nameKey);
      // Item and picture are matched by name, while the set above holds paths. A sprite with the
      // right name still fails if nothing draws its path.
      auto picture = std::find_if(kind.pictures.begin(), kind.pictures.end(), [&](const Sprite& s) { return s.name == name; });
      ASSERT_NE(picture, kind.pictures.end()) << name;
      EXPECT_TRUE(ordered.count(picture->path)) << picture->path << " is drawn at start";
    }
    EXPECT_EQ(kind.listed, ordinary);
  }
  // Props are checked by number alone, against the count the profile gives.
  EXPECT_EQ(static_cast<int>(catalogue_->_AllBtnProps.size()), profile_->_AllPropCount());
}

}  // namespace
}  // namespace bf
