/*
 * Runs the boot scene in a World of its own until the game scene takes over, and checks what the
 * start leaves behind: the kept services, the launch count, the adverts and the time taken. Boot()
 * does the work for every test: it sets up the advert network and the save, loads the scene,
 * optionally supplies connectivity, then ticks at a fixed step. It copies the results into an
 * Outcome, so the assertions need nothing from the World, which is gone by then.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/BootScene.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileKeys.h"
#include "services/BridgeController.h"
#include "services/BridgeKeys.h"
#include "services/Connectivity.h"
#include "services/RemoteConfigSource.h"
#include "support/AdTestWorld.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

// Stand-ins for the remote configuration and the connectivity answer, as
// they would be once up.
struct UpServices : RemoteConfigSource, Connectivity {
  explicit UpServices(bool isOnline) : online(isOnline) {}
  // No key has a remote value, so the boot runs without any remote override.
  std::optional<std::string> Value(const std::string&) const override { return std::nullopt; }
  bool IsOnline() const override { return online; }
  bool online;
};

struct Launch {
  const char* name;
  std::optional<int> launchesBefore;  // none: a first launch (empty save)
  std::optional<bool> online;         // none: no connectivity checker, as in this build
  // The default lets a case list only the first three members when the advert network is not its
  // subject.
  AdNetworkSettings network = test::QuickAdSettings();
};

struct Outcome {
  bool gameSceneActive = false;
  bool appOpenShown = false;
  bool bannerWanted = false;
  int bridges = 0;
  int launchCount = 0;
  int firstOpen = 0;
  bool marked = false;  // the first-launch marker is in the save
  // Simulated time, summed from the ticks; it says nothing about how long the test itself takes.
  double seconds = 0.0;
};

// The order matters: the listener and the seeded save must be in place before the scene loads, or
// the boot could act before either exists.
Outcome Boot(const Launch& launch) {
  World world;
  AdNetwork& network = AdNetwork::Install(world, launch.network);
  bool appOpenShown = false;
  network.Subscribe([&](const AdNotification& n) {
    // Latches: one app-open advert shown at any time during the run is enough, and other formats
    // do not count.
    appOpenShown |= n.kind == AdNotification::Kind::Shown && n.ad.format == AdFormat::AppOpen;
  });
  // The marker goes in with the count. Without it the boot would take this for a first launch, and
  // the wipe would drop the seeded number.
  if (launch.launchesBefore) {
    Settings().SetString(keys::kNew, keys::kNewValue);
    Settings().SetInt(keys::kAmountOpen, *launch.launchesBefore);
  }
  // Filled only when the case gives a connectivity answer. The World is handed pointers into it,
  // so it has to live through all the ticks below.
  std::optional<UpServices> up;
  SceneManager::Of(world).SetWaitForReading(true);  // frames here are not paced: do not race the reading
  EXPECT_TRUE(LoadBootScene(world)) << launch.name;
  if (launch.online) {
    up.emplace(*launch.online);
    world.ProvideService<RemoteConfigSource>(&*up);
    world.ProvideService<Connectivity>(&*up);
    world.GetService<BridgeController>()->isCheckFirebase = true;
  }
  SceneManager& scenes = SceneManager::Of(world);
  Outcome out;
  // 2400 ticks of 1/60 s, or 40 simulated seconds. The bound turns a boot that never hands over
  // into a failed expectation instead of an endless loop.
  const int kFrames = 40 * 60;
  for (int i = 0; i < kFrames && scenes.activeSceneIndex() != 1; ++i) world.Tick(1.0f / 60.0f);
  // One more tick after the change of scene, before the old Boot root is expected to be gone.
  world.Tick(1.0f / 60.0f);
  out.seconds = world.time().unscaledTime;
  out.gameSceneActive = scenes.activeSceneIndex() == 1 && world.FindRoot("Boot") == nullptr;
  out.appOpenShown = appOpenShown;
  out.bridges = static_cast<int>(world.FindObjectsOfType<BridgeController>().size());
  if (const BridgeController* bridge = world.GetService<BridgeController>()) out.bannerWanted = bridge->canShowBanner;
  out.launchCount = Settings().GetInt(keys::kAmountOpen, 0);
  out.firstOpen = Settings().GetInt(keys::kIsFirstOpen, 0);
  out.marked = Settings().HasKey(keys::kNew);
  return out;
}

TEST(BootScene, HandsOverToTheGameSceneWithTheServicesKept) {
  const Outcome out = Boot({"first launch", std::nullopt, std::nullopt});
  EXPECT_TRUE(out.gameSceneActive);
  EXPECT_EQ(out.bridges, 1) << "the bridge survives the change, once";
  EXPECT_TRUE(out.bannerWanted);
  // Written at boot after the first-launch wipe, so kept.
  EXPECT_TRUE(out.marked);
  EXPECT_EQ(out.launchCount, 1);
  EXPECT_EQ(out.firstOpen, 1);
}

TEST(BootScene, AppOpenAdvertOnlyFromTheCountedLaunchAndOnline) {
  struct Case {
    Launch launch;
    bool appOpen;
  };
  // The advert needs both conditions. With a threshold of 2, a seeded count of 1 makes this the
  // second launch and qualifies, while 0 makes it the first and does not. A missing connectivity
  // checker counts as offline.
  const Case cases[] = {
      {{"second launch online", 1, true}, true},
      {{"first counted launch, aoa_show 2", 0, true}, false},
      {{"second launch offline", 1, false}, false},
      {{"second launch, no connectivity checker", 1, std::nullopt}, false},
  };
  for (const Case& c : cases) {
    const Outcome out = Boot(c.launch);
    EXPECT_TRUE(out.gameSceneActive) << c.launch.name;
    EXPECT_EQ(out.appOpenShown, c.appOpen) << c.launch.name;
    EXPECT_TRUE(out.bannerWanted) << c.launch.name;
  }
}

TEST(BootScene, ConsentAnsweredOrNotTheGameLoads) {
  AdNetworkSettings refused = test::QuickAdSettings();
  refused.consentRegion = true;
  refused.consentGranted = false;
  refused.consentAnswerSeconds = 0.5f;
  // The same region and settings, but the answer is due after 1000 s, far past the 40 s that
  // Boot() simulates, so it never comes.
  AdNetworkSettings silent = refused;
  silent.consentAnswerSeconds = 1000.0f;
  AdNetworkSettings noNetwork = test::QuickAdSettings();
  noNetwork.initialiseSeconds = 1000.0f;
  struct Case {
    Launch launch;
    bool waitsForTheLimit;
  };
  const Case cases[] = {
      {{"consent refused", 1, true, refused}, false},
      {{"consent never answered", 1, true, silent}, true},
      {{"network never ready", 1, true, noNetwork}, true},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, opened before the boot, so the count below covers this boot
    // alone.
    test::LogCapture log;
    const Outcome out = Boot(c.launch);
    EXPECT_TRUE(out.gameSceneActive) << c.launch.name;
    // Running into the limit is logged exactly once, and a refusal must not log it at all: a "no"
    // is an answer and lets the boot go on.
    EXPECT_EQ(log.Count("has not reported ready"), c.waitsForTheLimit ? 1 : 0) << c.launch.name;
    if (!c.waitsForTheLimit) {
      EXPECT_LT(out.seconds, 10.0) << c.launch.name;
    }
  }
}

}  // namespace
}  // namespace bf
