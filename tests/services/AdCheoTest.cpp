/*
 * Checks which cross promotion widgets appear, at what size and with which video, for a given set
 * of switches, pictures and catalogue. The fixture builds a small world in which the widgets start
 * hidden and AdCheo sits on an inactive object. Each test fills the manager by hand, then either
 * turns AdCheo on and runs a frame, as a menu start would, or calls its show methods directly.
 * Results are read from the widgets' active state and size, from the player, and from the list of
 * opened addresses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "services/AdCheo.h"
#include "services/CrossPromotionManager.h"
#include "support/RecordingOpener.h"

namespace bf {
namespace {

// AdCheo with its six widgets (all hidden), over a manager whose catalogues
// and pictures a test sets by hand.
class CrossWidgets : public ::testing::Test {
 protected:
  CrossWidgets() {
    // The store page address is built on this host, so the address expected after a tap on the
    // video begins with it.
    world.SetService(std::make_unique<ServiceSettings>(
        nlohmann::json{{"links", {{"storeHost", "https://store.example"}}}}));
    LinkOpener::Use(world, std::make_unique<test::RecordingOpener>(opened));
    cross = world.CreateGameObject("Cross Promotion")->AddComponent<CrossPromotionManager>();
    GameObject* holder = world.CreateGameObject("AdCheo");
    // Switched off before AdCheo is added, so a test can fill in the manager first and then decide
    // when the menu start happens.
    holder->SetActive(false);
    ad = holder->AddComponent<AdCheo>();
    AdCheo::Settings& s = ad->settings;
    s._BtnIcon = Widget("Icon");
    s._BtnIconEndGame = Widget("IconEndGame");
    s._BtnBanner = Widget("Banner");
    s._BtnBannerEndGame = Widget("BannerEndGame");
    GameObject* panel = world.CreateGameObject("VideoShow");
    panel->SetActive(false);
    s.VideoShow = Ref<GameObject>(panel);
    s._Video = Ref<VideoPlayer>(world.CreateGameObject("Player")->AddComponent<VideoPlayer>());
  }

  // The 10 by 10 size is one no test expects, so a size of 128 by 128 or 468 by 60 can only come
  // from the code under test. The object is hidden last, so any widget found active was shown by
  // AdCheo.
  Ref<Picture> Widget(const char* name) {
    GameObject* object = world.CreateGameObject(name);
    object->AddComponent<RectTransform>()->SetSizeDelta({10.0f, 10.0f});
    Picture* picture = object->AddComponent<Picture>();
    object->SetActive(false);
    return Ref<Picture>(picture);
  }
  // A downloaded picture of that size.
  Sprite Downloaded(const std::string& path, int width, int height) {
    // Four bytes for each pixel: a 300 by 200 icon takes 240000 bytes. The cast comes first so the
    // whole product is computed as size_t.
    TextureLibrary::Of(world).Add(path, width, height,
                                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200));
    return Sprite::FromPath(path);
  }
  // The state in which every widget may show. Tests start from here and take away one thing, so
  // that what then stays hidden can be put down to that change.
  void EverythingOn() {
    cross->EnableCrossPromotion = cross->EnableVideoOnStart = cross->EnableVideoOnEndgame = true;
    cross->EnableIconOnMenu = cross->EnableIconOnEndgame = true;
    cross->EnableBannerOnSetting = cross->EnableBannerOnEndGame = true;
    cross->CrossVideos = CrossCatalogue(std::vector<CrossGame>{{"com.maker.a", {"https://c/a.mp4"}}});
    // The chosen video is held apart from the catalogue, so filling the catalogue alone would
    // leave nothing to play.
    cross->CurrentCrossVideoInfo = cross->CrossVideos.First();
    cross->appIcon = Downloaded("CrossPromotion/icon", 300, 200);
    cross->appBanner = Downloaded("CrossPromotion/banner", 468, 60);
  }
  static bool Shown(const Ref<Picture>& widget) { return widget->gameObject().activeSelf(); }
  static Vec2 Size(const Ref<Picture>& widget) { return widget->GetComponent<RectTransform>()->sizeDelta(); }
  // Each bool adds as 0 or 1, so the sum runs from 0 to 5: four pictures and the video panel.
  int ShownCount() const {
    const AdCheo::Settings& s = ad->settings;
    return Shown(s._BtnIcon) + Shown(s._BtnIconEndGame) + Shown(s._BtnBanner) + Shown(s._BtnBannerEndGame) +
           s.VideoShow->activeSelf();
  }

  World world;
  std::vector<std::string> opened;
  CrossPromotionManager* cross = nullptr;
  AdCheo* ad = nullptr;
};

TEST_F(CrossWidgets, MenuStartShowsIconVideoAndSettingsBanner) {
  EverythingOn();
  ad->gameObject().SetActive(true);
  world.Tick(1.0f / 60.0f);  // its first frame
  const AdCheo::Settings& s = ad->settings;
  EXPECT_TRUE(Shown(s._BtnIcon));
  EXPECT_TRUE(Shown(s._BtnBanner));
  EXPECT_TRUE(s.VideoShow->activeSelf());
  EXPECT_TRUE(s._Video->isPlaying());
  EXPECT_EQ(s._Video->url, "https://c/a.mp4");
  EXPECT_FALSE(Shown(s._BtnIconEndGame));
  EXPECT_FALSE(Shown(s._BtnBannerEndGame));
}

TEST_F(CrossWidgets, CrossPromotionOffShowsNothingWhateverTheOtherSwitches) {
  EverythingOn();
  cross->EnableCrossPromotion = false;
  ad->gameObject().SetActive(true);
  world.Tick(1.0f / 60.0f);
  // Asks for the end-of-run set as well, so the main switch is tested on both the menu path and
  // the end path.
  ad->ShowVideoEndGame();
  EXPECT_EQ(ShownCount(), 0);
  EXPECT_FALSE(ad->settings._Video->isPlaying());
}

TEST_F(CrossWidgets, WithoutAManagerNothingShows) {
  EverythingOn();
  // The manager goes, and a frame passes, before AdCheo is turned on, so AdCheo has its first
  // frame in a world without one. The cross pointer must not be used after this.
  world.Destroy(&cross->gameObject());
  world.Tick(1.0f / 60.0f);
  ad->gameObject().SetActive(true);
  world.Tick(1.0f / 60.0f);
  ad->ShowVideoEndGame();
  EXPECT_EQ(ShownCount(), 0);
}

TEST_F(CrossWidgets, TheIconIsShownAt128Whatever) {
  EverythingOn();
  // One picture larger than the target, one smaller and one far from square. The width is part of
  // the path, so each is registered under its own name, such as icon16.
  for (const auto& [w, h] : {std::pair{300, 200}, std::pair{16, 16}, std::pair{128, 512}}) {
    cross->appIcon = Downloaded("CrossPromotion/icon" + std::to_string(w), w, h);
    ad->ShowIcon(false);
    EXPECT_TRUE(Shown(ad->settings._BtnIcon));
    EXPECT_EQ(Size(ad->settings._BtnIcon), Vec2(128.0f, 128.0f)) << w << "x" << h;
    EXPECT_EQ(Size(ad->settings._BtnIconEndGame), Vec2(128.0f, 128.0f)) << "both icons take the picture";
    EXPECT_EQ(ad->settings._BtnIconEndGame->sprite(), cross->appIcon);
  }
  ad->ShowIcon(true);
  EXPECT_FALSE(Shown(ad->settings._BtnIcon)) << "the menu icon hides when the end-of-run one shows";
  EXPECT_TRUE(Shown(ad->settings._BtnIconEndGame));
}

TEST_F(CrossWidgets, TheBannerKeepsItsOwnSize) {
  EverythingOn();
  ad->ShowBanner(true);
  EXPECT_TRUE(Shown(ad->settings._BtnBannerEndGame));
  EXPECT_FALSE(Shown(ad->settings._BtnBanner));
  EXPECT_EQ(Size(ad->settings._BtnBannerEndGame), Vec2(468.0f, 60.0f));
}

TEST_F(CrossWidgets, NoDownloadedPictureOrVideoShowsNothing) {
  EverythingOn();
  // The switches all stay on here; only the content is emptied, which must be enough to keep each
  // widget hidden.
  cross->appIcon = {};
  cross->appBanner = {};
  cross->CurrentCrossVideoInfo = {};
  ad->ShowIcon(false);
  ad->ShowBanner(false);
  ad->ShowVideo();
  EXPECT_EQ(ShownCount(), 0);
}

TEST_F(CrossWidgets, EndOfRunShowsItsOwnWidgetsAndCloseStopsTheVideo) {
  EverythingOn();
  // AdCheo's object is still inactive, so this one call has to bring up the icon, the banner and
  // the video by itself.
  ad->ShowVideoEndGame();
  const AdCheo::Settings& s = ad->settings;
  EXPECT_TRUE(Shown(s._BtnIconEndGame));
  EXPECT_TRUE(Shown(s._BtnBannerEndGame));
  EXPECT_TRUE(s.VideoShow->activeSelf());
  ad->CloseVideo();
  EXPECT_FALSE(s.VideoShow->activeSelf());
  EXPECT_FALSE(s._Video->isPlaying());
}

TEST_F(CrossWidgets, TappingTheVideoOpensTheStorePageOfItsGame) {
  EverythingOn();
  ad->ShowVideo();
  ad->ClickVideo();
  // The tap closes the panel as well as opening the page, whose id is the package of the game
  // chosen in EverythingOn.
  EXPECT_FALSE(ad->settings.VideoShow->activeSelf());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://store.example/store/apps/details?id=com.maker.a");
}

}  // namespace
}  // namespace bf
