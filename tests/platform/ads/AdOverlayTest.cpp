/*
 * Runs the advert overlay in a world with a game interface, two cameras and simulated taps, and
 * checks what the player sees and which layer receives each tap. A tap goes through InputQueue to
 * the overlay, the game's button or the world picker; overlay taps come back as network
 * notifications, game taps as entries in GameReceiver::calls. TextRecorder stands in for the
 * screen and keeps the texts of the last frame for the drawing order. With the overlay present an
 * advert stays up until it is closed, whereas without its template it finishes by itself.
 */
#include "platform/ads/AdOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/AdTestWorld.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

using Kind = AdNotification::Kind;
using test::AdTestWorld;

constexpr const char* kInter = "0123456789abcdef";
constexpr const char* kReward = "fedcba9876543210";
constexpr const char* kBanner = "00112233aabbccdd";

// The game behind the advert: what its button and its world objects were told.
class GameReceiver : public Component {
 public:
  // Tells the two routes apart: "button" comes through the button's onClick, "world" from a tap
  // that no interface element took.
  std::vector<std::string> calls;
  void Pressed() { calls.push_back("button"); }
  void OnMouseDown() override { calls.push_back("world"); }
};
// Runs during static initialisation, before any test parses the template, which names both the
// type and its method as text.
const bool kRegistered =
    ComponentRegistrar<GameReceiver>("AdTestGameReceiver").Method("Pressed", &GameReceiver::Pressed).Register();

// A game canvas with one button at the bottom-left corner, and a label.
constexpr const char* kGameScreen = R"({
  "name": "GameCanvas",
  "components": [ { "type": "Canvas" }, { "type": "RectTransform" }, { "type": "AdTestGameReceiver" } ],
  "children": [
    { "name": "Play", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200] },
      { "type": "Picture" },
      { "type": "Button", "onClick": [ { "target": "", "type": "AdTestGameReceiver", "method": "Pressed" } ] } ] },
    { "name": "Score", "components": [ { "type": "RectTransform", "sizeDelta": [300, 50] },
                                       { "type": "Label", "text": "Game" } ] }
  ]
})";

// Screen pixels (1280x720, y up) of the overlay's parts.
const Vec2 kOnGameButton(100, 100);   // under the backdrop while an advert is up
const Vec2 kOnCard(340, 210);         // the card, away from its buttons
// While the close button is hidden, the same point belongs to the card, so a tap here counts as a
// click on the advert.
const Vec2 kOnCloseButton(888, 190);  // the card's bottom-right corner
const Vec2 kOnBottomBanner(640, 20);

// Keeps, for the last frame drawn, the texts each camera drew, in drawing order.
class TextRecorder : public RenderBackend {
 public:
  // Keeps a reference to the caller's vector, which must outlive the render system that owns this
  // backend.
  explicit TextRecorder(std::vector<std::vector<std::string>>& texts) : texts_(texts) {}
  void BeginFrame(int, int) override { texts_.clear(); }
  void DrawCamera(const Camera&, const DrawList& list) override {
    // Adds an entry even for a camera that draws no text, so the index in texts matches the
    // camera's place in the drawing order.
    auto& texts = texts_.emplace_back();
    for (const DrawCommand& c : list.commands()) {
      if (c.kind == DrawKind::Text) texts.emplace_back(list.Text(c));
    }
  }
  void EndFrame() override {}

 private:
  std::vector<std::vector<std::string>>& texts_;
};

// A world that draws to a (recorded) screen, with a game UI under the adverts.
class AdOverlayTest : public ::testing::Test {
 protected:
  // The input queue is shared by the whole process, so it is emptied here and again in the
  // destructor; a press left over from one test would otherwise reach the next one's world.
  explicit AdOverlayTest(std::string assetRoot = {}) : ads(test::QuickAdSettings(), 7, std::move(assetRoot)) {
    InputQueue::Reset();
    World& world = ads.world;
    auto* input = world.AddSystem(std::make_unique<InputSystem>(world));
    world.AddSystem(std::make_unique<RenderSystem>(world, std::make_unique<TextRecorder>(texts)));
    // The lower depth draws first: the main camera, with everything but the interface layer,
    // becomes texts[0], and the interface camera texts[1].
    for (auto [name, mask, depth] : {std::tuple{"Main Camera", ~LayerBit(kLayerUI), 0.0f},
                                     std::tuple{"UI Camera", LayerBit(kLayerUI), 10.0f}}) {
      GameObject* cam = world.CreateGameObject(name);
      cam->transform().SetPosition(Vec3(0, 0, -10));
      auto* camera = cam->AddComponent<Camera>();
      camera->cullingMask = mask;
      camera->depth = depth;
      // An exact comparison works here because depth holds the literal 0.0f unchanged.
      camera->isMain = depth == 0.0f;
    }
    GameObject* canvas = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kGameScreen, "Game")));
    game = canvas->GetComponent<GameReceiver>();
    // Answers with the game object for every position, so any tap the interface lets through is
    // recorded as "world", wherever it lands.
    input->SetWorldPicker([this](const Vec2&) { return &game->gameObject(); });
    ads.Initialise();
  }
  ~AdOverlayTest() override { InputQueue::Reset(); }

  // Press and release need a frame each to be seen as separate events. The third frame delivers
  // notifications raised by the release, which wait for a later frame.
  void Tap(Vec2 at) {
    InputQueue::PointerDown(at);
    ads.Frame();
    InputQueue::PointerUp(at);
    ads.Frame();
    ads.Frame();
  }
  AdOverlay* Overlay() const { return ads.world.FindObjectOfType<AdOverlay>(); }
  // False as well when no overlay has been found or it has no card, so it can be asked at any
  // time. Countdown has no such check and needs an overlay with its card in place.
  bool CardUp() const { return Overlay() && Overlay()->fullScreen_ && Overlay()->fullScreen_->activeInHierarchy(); }
  bool CloseButtonUp() const { return CardUp() && Overlay()->closeButton_->activeInHierarchy(); }
  std::string Countdown() const { return Overlay()->countdown_->text(); }

  // Declared before ads so that it is destroyed after it: the recorder inside the world writes to
  // this vector by reference.
  std::vector<std::vector<std::string>> texts;
  AdTestWorld ads;
  GameReceiver* game = nullptr;
};

// The countdown rounds up: 5 - 2.5 = 2.5 reads "3 s" and 5 - 3.1 = 1.9 reads "2 s", so it does not
// show 0 while the advert still runs. At 9 s the 5 s advert is long over, yet the card stays until
// the player closes it.
TEST_F(AdOverlayTest, CardCountsDownAndOffersItsCloseButtonWhenTheFormatAllows) {
  struct Case {
    AdFormat format;
    const char* unit;
    float at;  // seconds after the show
    const char* countdown;
    bool closeButton;
  } cases[] = {
      // Interstitials of 5 s may be closed after 3 s.
      {AdFormat::Interstitial, kInter, 0.5f, "Ends in 5 s", false},
      {AdFormat::Interstitial, kInter, 2.5f, "Ends in 3 s", false},
      {AdFormat::Interstitial, kInter, 3.1f, "Ends in 2 s", true},
      {AdFormat::Interstitial, kInter, 9.0f, "Advert finished", true},
      // Rewarded adverts of 15 s may be given up at any time.
      {AdFormat::Rewarded, kReward, 0.1f, "Reward in 15 s", true},
      {AdFormat::Rewarded, kReward, 16.0f, "Reward earned", true},
  };
  // The cases share one world, so each must take its advert down before the next can show.
  for (const Case& c : cases) {
    ads.Load(c.format, c.unit);
    ads.network.Show(c.unit, "p");
    EXPECT_TRUE(CardUp()) << "the card is up in the frame the advert is shown";
    ads.Run(c.at);
    ASSERT_TRUE(CardUp()) << "an advert on screen waits for the player, " << c.at << " s";
    EXPECT_EQ(Countdown(), c.countdown);
    EXPECT_EQ(CloseButtonUp(), c.closeButton) << c.countdown;
    EXPECT_EQ(Overlay()->source_->text(), ads.network.showing()->ad.source);
    // After 0.5 s this adds 4.5 s, a total of 5 s, which is past the 3 s limit for closing.
    ads.Run(5.0f - c.at);  // at least the 3 s an interstitial must run
    ASSERT_TRUE(ads.network.Close());
    ads.Frame();
    EXPECT_FALSE(CardUp());
  }
}

TEST_F(AdOverlayTest, TapsUnderTheCardNeverReachTheGameAndItsCloseButtonClosesIt) {
  ads.Load(AdFormat::Interstitial, kInter);
  ads.network.Show(kInter, "replay");
  // Shown and RevenuePaid are still queued at this point, which is why they appear in the list
  // further down although heard is cleared after the show.
  ads.heard.clear();
  Tap(kOnGameButton);
  Tap(Vec2(1200, 700));
  EXPECT_TRUE(game->calls.empty()) << "the backdrop takes every tap";
  Tap(kOnCard);
  Tap(kOnCloseButton);  // not there yet: the card takes it
  EXPECT_EQ(ads.Count(Kind::Clicked), 2);
  EXPECT_TRUE(CardUp());
  ads.Run(3.0f);
  // The tap that closes the advert must not count as a click on it: the list keeps its two
  // Clicked.
  Tap(kOnCloseButton);
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid, Kind::Clicked, Kind::Clicked,
                                            Kind::Closed}));
  EXPECT_TRUE(game->calls.empty());
  Tap(kOnGameButton);
  EXPECT_EQ(game->calls, std::vector<std::string>{"button"}) << "once closed, the game has its screen back";
}

TEST_F(AdOverlayTest, RewardedClosedOnItsButtonPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    float closeAt;
    int rewards;
  } cases[] = {{5.0f, 0}, {14.5f, 0}, {15.1f, 1}};
  // LoadAndShow starts each round with a cleared list, so the counts are per advert. The frames of
  // the tap come on top of closeAt; 14.5 s leaves room for them before the 15 s end, and 15.1 s is
  // past it.
  for (const Case& c : cases) {
    ads.LoadAndShow(AdFormat::Rewarded, kReward, "");
    ads.Run(c.closeAt);
    Tap(kOnCloseButton);
    EXPECT_FALSE(CardUp()) << c.closeAt;
    EXPECT_EQ(ads.Count(Kind::RewardEarned), c.rewards) << "closed at " << c.closeAt;
    EXPECT_EQ(ads.Count(Kind::Closed), 1) << c.closeAt;
  }
}

TEST_F(AdOverlayTest, CardIsDrawnAboveTheGamesInterface) {
  ads.Load(AdFormat::AppOpen, kInter);
  ads.network.Show(kInter, "opengame_aoa");
  ads.Frame();
  ASSERT_EQ(texts.size(), 2u);
  const std::vector<std::string>& ui = texts[1];  // the UI camera's
  const auto game = std::find(ui.begin(), ui.end(), "Game");
  const auto card = std::find(ui.begin(), ui.end(), "Advertisement");
  ASSERT_NE(game, ui.end());
  ASSERT_NE(card, ui.end());
  // Within one camera, what is drawn later covers what came before, so the card's text must have
  // the higher index.
  EXPECT_LT(game - ui.begin(), card - ui.begin());
  EXPECT_TRUE(texts[0].empty()) << "the world's camera draws none of it";
}

TEST_F(AdOverlayTest, BannerStripSitsAtItsEdgeAndTakesTapsAsClicks) {
  ads.network.CreateBanner(kBanner, BannerEdge::Bottom);
  // Long enough for the banner to load, so that ShowBanner puts it up by the next frame.
  ads.Run(1.1f);
  ads.network.ShowBanner(kBanner);
  ads.Frame();
  // Hiding the banner deactivates this object without destroying it, so the pointer can still be
  // used after HideBanner.
  GameObject* strip = Overlay()->banner_.Get();
  ASSERT_TRUE(strip->activeInHierarchy());
  EXPECT_EQ(strip->GetComponent<RectTransform>()->anchorMin().y, 0.0f);
  EXPECT_EQ(Overlay()->bannerText_->text(), "Advertisement · " + ads.network.bannerOnScreen()->ad.source);
  ads.heard.clear();
  Tap(kOnBottomBanner);
  EXPECT_EQ(ads.Kinds(), std::vector<Kind>{Kind::Clicked});
  EXPECT_TRUE(game->calls.empty());
  ads.network.HideBanner(kBanner);
  EXPECT_FALSE(strip->activeInHierarchy());
  // The same point lies outside the game's button, which covers 200 by 200 pixels in the corner.
  // With the strip gone, the tap falls through to the world.
  Tap(kOnBottomBanner);
  EXPECT_EQ(game->calls, std::vector<std::string>{"world"});
}

// An asset folder without the overlay's template; made before the world that reads it.
struct EmptyAssets {
  test::TempDir folder;
};

// The order of the bases matters: EmptyAssets comes first, so its folder exists when the
// AdOverlayTest constructor takes the path, and it is removed after the world is gone.
class AdOverlayWithoutTemplate : private EmptyAssets, public AdOverlayTest {
 protected:
  AdOverlayWithoutTemplate() : AdOverlayTest(folder.path().string()) {}
};

TEST_F(AdOverlayWithoutTemplate, AdvertsFinishByThemselvesWithOneLine) {
  test::LogCapture log;
  // The second round shows that the failed template is remembered: two adverts close at their 5 s
  // end without any call to Close, yet the log holds one line.
  for (int i = 0; i < 2; ++i) {
    ads.Load(AdFormat::Interstitial, kInter);
    ads.network.Show(kInter, "p");
    ads.Run(5.1f);
  }
  EXPECT_EQ(ads.Count(Kind::Closed), 2);
  EXPECT_EQ(log.Count("advert overlay: the template 'Ads/AdOverlay' cannot be loaded"), 1);
}

}  // namespace
}  // namespace bf
