/*
 * Tests how remotely fetched advert settings reach the local settings store, and how start-up goes
 * on when they do not. A fixture builds a world around one fetch source: a JSON document that
 * scripts the outcome, an address, or nothing. The component is created last, ticking the world
 * carries the fetch along, and start-up reports done on an answer, a failure or the time limit. A
 * successful fetch rewrites all the stored values, filling gaps with defaults; a failed one must
 * leave the values of an earlier launch as they were.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/WholeFile.h"
#include "platform/net/HttpClient.h"
#include "platform/remote/PushMessaging.h"
#include "platform/remote/RemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "services/RemoteConfig.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Simulated seconds, counted in frames. Short enough to keep the timeout tests quick, yet long
// enough for the slow-answer test to place checks at a quarter and at half of it.
constexpr double kFetchLimit = 0.5;

// Settings an earlier launch stored, which no failed fetch may touch.
const std::vector<std::pair<const char*, float>> kStoredBefore = {{"TimeShowAds", 45.0f}, {"TimeShowAdsIngame", 50.0f}};
// These differ from the built-in defaults, for example 5 against 2 for "aoa_show", so a failed
// fetch that wrote defaults would be noticed.
const std::vector<std::pair<const char*, int>> kStoredFlagsBefore = {
    {"OpenAdsOnAwake", 0}, {"CanShowAdsIngame", 1}, {"CanShowAOA", 0}, {"aoa_show", 5}, {"ShowAdsPlay", 1}};

class RemoteConfigWorld {
 public:
  // The service reads `document` from a file, else `source` (with `http`); neither: no service at all.
  explicit RemoteConfigWorld(const std::optional<nlohmann::json>& document, std::string source = {},
                             HttpOptions http = {}, double fetchLimit = kFetchLimit) {
    // The throttle message prints a time of day, so the clock is fixed at 18:40 to make that text
    // predictable.
    DeviceClock::Use(world, std::make_unique<PresetDeviceClock>(DateTime::Civil(2027, 1, 31, 18, 40), 0, world.time()));
    store = world.SetService<SettingsStore>(SettingsStore::InMemory());
    world.SetService(std::make_unique<ServiceSettings>(
        nlohmann::json{{"remoteConfig", {{"fetchLimitSeconds", fetchLimit}}}}));
    // A document takes precedence: its file path replaces whatever source was passed in.
    if (document) {
      const auto file = dir / "remote-config.json";
      std::string why;
      EXPECT_TRUE(WriteWholeFile(file, document->dump(), why)) << why;
      source = file.string();
    }
    // With no source neither the HTTP client nor the service is added, and the component must cope
    // with finding none.
    if (!source.empty()) {
      world.AddSystem(std::make_unique<HttpClient>());
      service = world.AddSystem(std::make_unique<RemoteConfigService>(world, source, std::move(http)));
    }
    GameObject* object = world.CreateGameObject("RemoteConfig");
    // Added after the store, the settings and the service, so all of them can be found when the
    // component starts. The fetch result arrives in later ticks, which lets a test fill the store
    // after construction.
    config = object->AddComponent<RemoteConfig>();
  }

  void StoreEarlierLaunch() {
    for (const auto& [key, value] : kStoredBefore) store->SetFloat(key, value);
    for (const auto& [key, value] : kStoredFlagsBefore) store->SetInt(key, value);
  }
  // The seconds are kept as floats, the flags and the count as ints.
  void ExpectStored(const std::vector<std::pair<std::string, double>>& expected) {
    for (const auto& [key, value] : expected) {
      // Asking with the getter of the wrong type would not read back the value that was written,
      // so the key decides which one is used.
      const bool seconds = key == "TimeShowAds" || key == "TimeShowAdsIngame";
      EXPECT_EQ(seconds ? store->GetFloat(key) : store->GetInt(key), value) << key;
    }
  }
  void ExpectEarlierLaunchKept() {
    for (const auto& [key, value] : kStoredBefore) EXPECT_EQ(store->GetFloat(key), value) << key;
    for (const auto& [key, value] : kStoredFlagsBefore) EXPECT_EQ(store->GetInt(key), value) << key;
  }

  // Frames of 1/60 s until the start-up is done; false when it is not after `seconds`.
  bool RunUntilDone(double seconds, bool realWait = false) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (config->isStartUpDone()) return true;
      world.Tick(kFrame);
      if (realWait) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return config->isStartUpDone();
  }
  void Run(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) world.Tick(kFrame);
  }

  test::TempDir dir;
  World world;
  SettingsStore* store = nullptr;
  RemoteConfigService* service = nullptr;
  RemoteConfig* config = nullptr;
};

nlohmann::json Document(const std::string& outcome, nlohmann::json values = nlohmann::json::object()) {
  // The doubled braces make nlohmann::json build objects: a list of pairs that begin with a string
  // becomes an object, not an array.
  return {{"fetch", {{"outcome", outcome}}}, {"values", std::move(values)}};
}

TEST(RemoteConfig, SuccessfulFetchStoresTheRemoteValues) {
  // The values mix numbers, booleans and text on purpose: "true" as text and 1 as a number both
  // have to count as true.
  RemoteConfigWorld game(Document("success", {{"android_timeIntersitialDefault", 30},
                                              {"android_firstTime", false},
                                              {"android_showadsingame", "true"},
                                              {"android_timeshowadsingame", 25},
                                              {"android_showadsAOA", false},
                                              {"android_countShowAOA", 3.9},
                                              {"android_showAdsPlay", 1},
                                              // without the prefix the key is not the game's
                                              {"TimeShowAds", 99}}));
  game.StoreEarlierLaunch();
  test::LogCapture log(test::LogCapture::From::Info);
  ASSERT_TRUE(game.RunUntilDone(1.0));
  // The stored names differ from the remote ones: "android_firstTime" ends up in "OpenAdsOnAwake"
  // and "android_timeIntersitialDefault" in "TimeShowAds". The latter is 30 and not 99, as the key
  // without the prefix is ignored.
  game.ExpectStored({{"OpenAdsOnAwake", 0}, {"TimeShowAds", 30}, {"CanShowAdsIngame", 1}, {"TimeShowAdsIngame", 25},
                     {"CanShowAOA", 0}, {"aoa_show", 3} /* a real number, truncated */, {"ShowAdsPlay", 1}});
  EXPECT_EQ(log.Count("Fetch completed successfully!"), 1);
  EXPECT_EQ(log.Count("CanShowAdsPLay : True       showAdsPlay"), 1);
  EXPECT_EQ(game.config->dependencyStatus, DependencyStatus::Available);
}

// A key the service does not hold reads as the bridge's default, not as 0, so
// a missing "countShowAOA" keeps the first launch free of app-open adverts.
TEST(RemoteConfig, KeysTheServiceLacksKeepTheDefaults) {
  RemoteConfigWorld game(Document("success"));
  game.StoreEarlierLaunch();
  ASSERT_TRUE(game.RunUntilDone(1.0));
  // The earlier launch had stored 45 and 50 seconds; a successful but empty answer replaces them
  // with the defaults 20 and 40, so old values do not survive a success.
  game.ExpectStored({{"OpenAdsOnAwake", 1}, {"TimeShowAds", 20}, {"CanShowAdsIngame", 0}, {"TimeShowAdsIngame", 40},
                     {"CanShowAOA", 1}, {"aoa_show", 2}, {"ShowAdsPlay", 0}});
}

TEST(RemoteConfig, AdvertGapsBelowTheMinimumAreRaised) {
  struct Case {
    nlohmann::json remote;
    float stored;
  };
  // The minimum is 10 seconds and 10 itself passes unchanged. Text holding a number is read as
  // that number, while "soon" ends at the minimum and not at the default of 20.
  const Case cases[] = {{0, 10.0f}, {-30, 10.0f}, {9.9, 10.0f}, {10, 10.0f}, {"12", 12.0f}, {"soon", 10.0f}};
  for (const Case& c : cases) {
    RemoteConfigWorld game(Document("success", {{"android_timeIntersitialDefault", c.remote},
                                                {"android_timeshowadsingame", c.remote}}));
    ASSERT_TRUE(game.RunUntilDone(1.0));
    EXPECT_EQ(game.store->GetFloat("TimeShowAds"), c.stored) << c.remote.dump();
    EXPECT_EQ(game.store->GetFloat("TimeShowAdsIngame"), c.stored) << c.remote.dump();
  }
}

TEST(RemoteConfig, FailedFetchesChangeNothing) {
  struct Case {
    const char* outcome;
    const char* line;
  };
  // Throttling for 3600 seconds from 18:40 gives the 19:40:00 in the first line.
  const Case cases[] = {{"throttled", "Fetch throttled until 31/01/2027 19:40:00"},
                        {"error", "Fetch failed for unknown reason"},
                        {"pending", "Latest Fetch call still pending."}};
  for (const Case& c : cases) {
    nlohmann::json document = Document(c.outcome, {{"android_timeIntersitialDefault", 30}});
    document["fetch"]["throttledForSeconds"] = 3600;
    RemoteConfigWorld game(document);
    game.StoreEarlierLaunch();
    test::LogCapture log(test::LogCapture::From::Info);
    ASSERT_TRUE(game.RunUntilDone(1.0)) << c.outcome;
    // Half a second more after start-up is done, so that a late write to the store would still be
    // caught by the checks below.
    game.Run(0.5);
    EXPECT_EQ(log.Count(c.line), 1) << c.outcome;
    // A successful fetch logs this text along with the values it stores, so its absence shows that
    // the storing step did not run.
    EXPECT_EQ(log.Count("CanShowAdsPLay"), 0) << c.outcome;
    game.ExpectEarlierLaunchKept();
    // The document offers 30, but after a failed fetch the value in use is still the default.
    EXPECT_EQ(game.config->GetConfigValue("timeIntersitialDefault").LongValue(), 20) << c.outcome;
  }
}

TEST(RemoteConfig, FetchThatNeverAnswersReleasesTheBootAtItsLimit) {
  RemoteConfigWorld game(Document("never", {{"android_timeIntersitialDefault", 30}}));
  game.StoreEarlierLaunch();
  // 0.4 seconds is inside the limit of 0.5; the further 0.2 allowed below reach 0.6 and so cross
  // it.
  game.Run(kFetchLimit - 0.1);
  EXPECT_FALSE(game.config->isStartUpDone());
  EXPECT_TRUE(game.RunUntilDone(0.2));
  game.ExpectEarlierLaunchKept();
}

TEST(RemoteConfig, SlowAnswerWithinTheLimitIsWaitedFor) {
  nlohmann::json document = Document("success", {{"android_timeIntersitialDefault", 30}});
  // The answer comes at 0.25 seconds. The check at 0.125 must find start-up still waiting, and the
  // later one must find the remote value, not a timeout.
  document["fetch"]["answerAfterSeconds"] = kFetchLimit / 2;
  RemoteConfigWorld game(document);
  game.Run(kFetchLimit / 4);
  EXPECT_FALSE(game.config->isStartUpDone());
  ASSERT_TRUE(game.RunUntilDone(kFetchLimit));
  EXPECT_EQ(game.store->GetFloat("TimeShowAds"), 30.0f);
}

TEST(RemoteConfig, MissingServicesNeverStopTheGame) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> document;
    std::string source;
    const char* line;
  };
  // The three cases are a service that reports itself unavailable, a world without the service,
  // and a service whose file cannot be read. In all of them start-up has to finish and the stored
  // values have to stay.
  const Case cases[] = {
      {"services unavailable", nlohmann::json{{"dependencyStatus", "UnavailableUpdating"}}, {},
       "dependencies are unresolved (UnavailableUpdating)"},
      {"no service", std::nullopt, {}, "dependencies are unresolved (UnavailableMissing)"},
      {"unreadable document", std::nullopt, "/nonexistent/remote-config.json",
       "cannot read /nonexistent/remote-config.json"},
  };
  for (const Case& c : cases) {
    RemoteConfigWorld game(c.document, c.source);
    game.StoreEarlierLaunch();
    test::LogCapture log;
    EXPECT_TRUE(game.RunUntilDone(1.0)) << c.name;
    EXPECT_GE(log.Count(c.line), 1) << c.name;
    game.ExpectEarlierLaunchKept();
  }
}

TEST(RemoteConfig, PushMessagesAreOnlyLogged) {
  RemoteConfigWorld game(Document("success"));
  test::LogCapture log(test::LogCapture::From::Info);
  ASSERT_TRUE(game.RunUntilDone(1.0));
  EXPECT_EQ(log.Count("Init Listener Remote Config"), 1);
  // Posted once start-up is done, when the listener has been registered; the first text is the
  // sender and may be logged, the second is the content and may not.
  PushMessaging::Of(game.world).Post({"studio news", "a new map"});
  game.Run(0.1);
  EXPECT_EQ(log.Count("Received a new message from: studio news"), 1);
  EXPECT_EQ(log.Count("a new map"), 0) << "the message itself is the player's";
}

TEST(RemoteConfig, SecondCopyDestroysItsObject) {
  RemoteConfigWorld game(Document("success"));
  game.world.CreateGameObject("Second")->AddComponent<RemoteConfig>();
  // One frame is run before looking, so the removal of the second object has had time to take
  // effect.
  game.world.Tick(kFrame);
  EXPECT_EQ(game.world.GetService<RemoteConfig>(), game.config);
  EXPECT_EQ(game.world.FindRoot("Second"), nullptr);
}

// Every character of the document percent-encoded, so it travels in a path.
std::string PathText(const std::string& text) {
  std::string out;
  // Unsigned, so a byte above 127 is formatted as a number from 128 to 255 and not as a negative
  // one; '{' becomes %7B.
  for (const unsigned char c : text) out += fmt::format("%{:02X}", c);
  return out;
}

TEST(RemoteConfig, DocumentFromAnHttpsAddress) {
  test::HttpsTestServer server;
  ASSERT_TRUE(server.ready()) << server.whyNot();
  struct Case {
    std::string path;
    float timeShowAds;
    const char* line;
  };
  // 45 is the value of the earlier launch, so it marks the cases where nothing may be stored. The
  // wait of 120 seconds from 18:40 ends at 18:42:00, and the last digit is left open in the
  // expected text.
  const Case cases[] = {
      {"/text/" + PathText(R"({"values":{"android_timeIntersitialDefault":33}})"), 33.0f, "Fetch completed successfully!"},
      {"/status/429", 45.0f, "Fetch throttled until 31/01/2027 18:42:0"},  // Retry-After: 120
      {"/status/500", 45.0f, "Fetch failed for unknown reason"},
      {"/text/not%20json", 45.0f, "Fetch failed for unknown reason"},
  };
  for (const Case& c : cases) {
    HttpOptions http;
    // The local server's certificate is not signed by a public authority, so the client has to be
    // given the file to check it against.
    http.caFile = server.caFile();
    // A limit the local server always beats: its answers are what is tested here.
    RemoteConfigWorld game(std::nullopt, server.Url(c.path), http, 600.0);
    game.StoreEarlierLaunch();
    test::LogCapture log(test::LogCapture::From::Info);
    ASSERT_TRUE(game.RunUntilDone(600.0, true)) << c.path;
    EXPECT_EQ(game.store->GetFloat("TimeShowAds"), c.timeShowAds) << c.path;
    EXPECT_EQ(log.Count(c.line), 1) << c.path;
  }
}

}  // namespace
}  // namespace bf
