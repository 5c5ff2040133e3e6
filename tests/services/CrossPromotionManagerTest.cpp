/*
 * Plays launches of the game on chosen days and checks which game and creative the manager offers.
 * A Launch builds a new world with a preset clock, a settings store in the save folder and a
 * remote configuration read from a file, so a second Launch on the same folder knows the earlier
 * one only by what was saved. Its SetUp has to run before an offer is read, because it fetches and
 * activates the values and only then sets up the manager. The tests vary the day, the catalogue or
 * the switches between these steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/WholeFile.h"
#include "platform/net/HttpClient.h"
#include "platform/remote/RemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "services/CrossPromotionManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "time/MyTime.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Ordered: the order of a catalogue's keys is its rotation order.
using Json = nlohmann::ordered_json;

Json AB() {
  // The outer braces become a JSON object because each element is a pair starting with a string.
  // The inner lists hold plain strings and become arrays.
  return {{"com.maker.a", {"https://c/a1", "https://c/a2"}}, {"com.maker.b", {"https://c/b1"}}};
}

// Every catalogue the same, every switch on, unless a test says otherwise.
// Catalogues are texts, as the remote configuration holds them.
Json Values(const Json& catalogue) {
  Json values;
  // The "android_" in front of each key must match the prefix that Launch::SetUp gives the
  // manager, or the keys would read as missing.
  for (const char* key : {"iconUrls", "videoUrls", "bannerUrls"}) {
    values[std::string("android_") + key] = catalogue.dump();
  }
  for (const char* key : {"enableCrossPromotion", "menuShowIcon", "endgameShowIcon", "startShowVideo",
                          "endgameShowVideo", "settingShowBanner", "endgameShowBanner"}) {
    values[std::string("android_") + key] = true;
  }
  return values;
}

// One launch of the game on the device day `day`, keeping its save in `save`
// (so the next launch finds it), with the remote configuration holding `values`.
class Launch {
 public:
  Launch(const test::TempDir& save, DateTime day, const Json& values) {
    // The clock is set before MyTime and the manager exist, so neither can see another date first.
    DeviceClock::Use(world, std::make_unique<PresetDeviceClock>(day, 0, world.time()));
    SettingsStore::Opening opening = SettingsStore::OpenFolder(save.path() / "save");
    // EXPECT is used because ASSERT returns from the function, which does not compile in a
    // constructor.
    EXPECT_TRUE(opening.store) << opening.reason;
    store = world.SetService<SettingsStore>(std::move(opening.store));
    const auto file = save.path() / "remote.json";
    std::string why;
    // The file describes the fetch as well as the values: it succeeds and answers after zero
    // seconds.
    const Json document = {{"dependencyStatus", "Available"},
                                     {"fetch", {{"outcome", "success"}, {"answerAfterSeconds", 0}}},
                                     {"values", values}};
    // Written before the service is given its path. Each launch overwrites the file with its own
    // values, while the settings in the "save" subfolder stay.
    EXPECT_TRUE(WriteWholeFile(file, document.dump(), why)) << why;
    service = world.AddSystem(std::make_unique<RemoteConfigService>(world, file.string()));
    GameObject* clock = world.CreateGameObject("MyTime");
    clock->AddComponent<MyTime>();
    cross = world.CreateGameObject("Cross Promotion")->AddComponent<CrossPromotionManager>();
    world.Tick(kFrame);
  }

  // The fetch succeeds and the manager is set up from it.
  void SetUp() {
    // Fetching and activating are separate steps, and each is waited for before the next begins,
    // so the manager is set up from the new values.
    auto fetch = service->FetchAsync();
    Until([&] { return fetch->done(); });
    auto activation = service->ActivateAsync();
    Until([&] { return activation->done(); });
    cross->SetUp("android_");
    Until([&] { return cross->isSetUp(); });
  }
  // Allows 600 frames, ten seconds of game time. The ASSERT leaves only this function, so a test
  // goes on after a timeout, though it is marked as failed.
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) world.Tick(kFrame);
    ASSERT_TRUE(done());
  }
  std::string Icon() const { return cross->GetCurrentCrossAppByIcon() + " " + cross->GetIconURL(); }

  World world;
  // These point to objects that the world holds, so they are valid only as long as this Launch.
  SettingsStore* store = nullptr;
  RemoteConfigService* service = nullptr;
  CrossPromotionManager* cross = nullptr;
};

DateTime Day(int d) { return DateTime::Civil(2027, 3, d, 10, 0); }

TEST(CrossPromotion, OneStepForEachNewDay) {
  test::TempDir save;
  // There are three creatives, so the fourth day is back at the first. The first launch shows the
  // first creative without taking a step.
  const std::string expected[] = {"com.maker.a https://c/a1", "com.maker.a https://c/a2", "com.maker.b https://c/b1",
                                  "com.maker.a https://c/a1"};
  for (int day = 0; day < 4; ++day) {
    // The Launch is destroyed at the end of each pass, so the position can reach the next day only
    // through the save folder.
    Launch launch(save, Day(1 + day), Values(AB()));
    launch.SetUp();
    EXPECT_EQ(launch.Icon(), expected[day]) << "day " << day + 1;
    EXPECT_EQ(launch.cross->GetVideoURL(), launch.cross->GetIconURL()) << "each kind walks on its own, alike here";
    const auto stored = CrossInfo::FromJson(launch.store->GetString("CrossIconInfo"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, launch.cross->CurrentCrossIconInfo) << "the position is kept at once";
  }
}

TEST(CrossPromotion, TwoLaunchesOnOneDayDoNotMove) {
  test::TempDir save;
  // Fifteen hours pass between the first and the last of these launches without a step. The date
  // decides, not the number of launches.
  for (const int hour : {8, 13, 23}) {
    Launch launch(save, DateTime::Civil(2027, 3, 1, hour, 0), Values(AB()));
    launch.SetUp();
    EXPECT_EQ(launch.Icon(), "com.maker.a https://c/a1") << hour << ":00";
  }
  Launch nextDay(save, Day(2), Values(AB()));
  nextDay.SetUp();
  EXPECT_EQ(nextDay.Icon(), "com.maker.a https://c/a2");
}

TEST(CrossPromotion, APositionThatNoLongerFitsStartsOnTheNewFirstGame) {
  test::TempDir save;
  {
    // The block ends this launch before the next one opens the same save folder.
    Launch launch(save, Day(1), Values(AB()));
    launch.SetUp();
  }
  {
    Launch launch(save, Day(2), Values(AB()));
    launch.SetUp();
    // The new day has already moved the icon to a2, and the click takes it on to com.maker.b, the
    // game missing from the next catalogue.
    launch.cross->NextCrossIconByClick();  // on com.maker.b
    ASSERT_EQ(launch.cross->GetCurrentCrossAppByIcon(), "com.maker.b");
  }
  test::LogCapture log;
  // com.maker.a is still there but in second place, so the test can tell a restart on the first
  // game from a return to a known one. The new day adds no further step: the result is c1.
  Launch launch(save, Day(3), Values({{"com.maker.c", {"https://c/c1"}}, {"com.maker.a", {"https://c/a9"}}}));
  launch.SetUp();
  EXPECT_EQ(launch.Icon(), "com.maker.c https://c/c1") << "com.maker.b was removed";
  EXPECT_EQ(launch.cross->CurrentCrossIconInfo.countCross, 2);
  EXPECT_GE(log.Count("no longer fits"), 1);
  // The replacement is saved as well, so a later launch starts from it and not from the removed
  // game.
  EXPECT_EQ(CrossInfo::FromJson(launch.store->GetString("CrossIconInfo")), launch.cross->CurrentCrossIconInfo);
}

TEST(CrossPromotion, AMalformedCatalogueShowsNothingAndKeepsTheStoredPosition) {
  test::TempDir save;
  std::string before;
  {
    Launch launch(save, Day(1), Values(AB()));
    launch.SetUp();
    before = launch.store->GetString("CrossIconInfo");
  }
  test::LogCapture log;
  // The text is valid JSON but a list where an object is expected, so it is refused as a whole.
  Launch launch(save, Day(2), Values(Json::array({"https://c/a1"})));
  launch.SetUp();
  EXPECT_TRUE(launch.cross->CrossIcons.empty());
  EXPECT_EQ(launch.cross->GetIconURL(), "");
  EXPECT_EQ(launch.cross->GetCurrentUrlStoreCrossAppByVideo(), "");
  EXPECT_EQ(launch.store->GetString("CrossIconInfo"), before) << "kept for a later, good catalogue";
  EXPECT_GE(log.Count("iconUrls is not a JSON object"), 1);
}

TEST(CrossPromotion, SwitchesComeFromTheRemoteConfiguration) {
  test::TempDir save;
  Json values = Values(AB());
  // Three ways for a switch to be off: a plain false, a text that does not mean true, and a key
  // that is absent.
  values["android_enableCrossPromotion"] = false;
  values["android_endgameShowBanner"] = "no";
  values.erase("android_menuShowIcon");
  Launch launch(save, Day(1), values);
  EXPECT_FALSE(launch.cross->EnableVideoOnStart) << "all off before the set-up";
  launch.SetUp();
  EXPECT_FALSE(launch.cross->EnableCrossPromotion);
  EXPECT_FALSE(launch.cross->EnableBannerOnEndGame);
  EXPECT_FALSE(launch.cross->EnableIconOnMenu) << "a missing key reads as off";
  // Switching off EnableCrossPromotion does not clear the other flags; those left on in the
  // configuration still read true.
  EXPECT_TRUE(launch.cross->EnableVideoOnStart);
  EXPECT_TRUE(launch.cross->EnableIconOnEndgame);
}

TEST(CrossPromotion, StorePageOfTheVideoGameNeedsAStoreHost) {
  test::TempDir save;
  Launch launch(save, Day(1), Values(AB()));
  launch.world.SetService(std::make_unique<ServiceSettings>(
      nlohmann::json{{"links", {{"storeHost", "https://store.example/"}}}}));
  launch.SetUp();
  // The host in the settings ends with a slash and the address has only one at that point, so the
  // two parts are joined without doubling it.
  EXPECT_EQ(launch.cross->GetCurrentUrlStoreCrossAppByVideo(), "https://store.example/store/apps/details?id=com.maker.a");
  // Written straight into the position, past the check that parsing makes on package names. An "&"
  // in the name would otherwise add a second parameter to the address.
  launch.cross->CurrentCrossVideoInfo.crossApp = "com.x&id=evil";
  EXPECT_EQ(launch.cross->GetCurrentUrlStoreCrossAppByVideo(), "") << "never a page for a malformed package";
  launch.world.SetService(std::make_unique<ServiceSettings>(nlohmann::json::object()));
  // The package is well formed again, so the missing host alone explains the empty address.
  launch.cross->CurrentCrossVideoInfo.crossApp = "com.maker.a";
  EXPECT_EQ(launch.cross->GetCurrentUrlStoreCrossAppByVideo(), "");
}

TEST(CrossPromotion, EveryGameInstalledLeavesTheVideoWhereItIs) {
  test::TempDir save;
  Launch launch(save, Day(1), Values(AB()));
  launch.SetUp();
  // The desktop installs no store packages: the first game is the first one not installed.
  launch.cross->NextCrossVideoByClick();
  // The click left the video on com.maker.b, and this call moves it back to com.maker.a while
  // returning false.
  EXPECT_FALSE(launch.cross->CheckAppDontInstall());
  EXPECT_EQ(launch.cross->GetCurrentCrossAppByVideo(), "com.maker.a");
  EXPECT_FALSE(launch.cross->CheckAppInstallation("com.maker.a"));
}

}  // namespace
}  // namespace bf
