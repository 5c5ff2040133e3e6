/*
 * Checks how Func keeps a player's profile in the settings store: the keys and value types it
 * writes, the defaults it gives for absent keys, and how it treats damaged lists. Most tests write
 * through Func and read through Settings(), then do the reverse, which shows that Func holds no
 * copy of its own. Creating the component also runs the first-launch check, which clears the store
 * unless the "New" marker is present. Order therefore matters: values stored before creation
 * survive only with the marker or when a needed copy of the store cannot be made.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "profile/Func.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace bf {
namespace {

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

class Profile : public ::testing::Test {
 protected:
  // Runs the first-launch check on the fixture's store. Tests that want stored values to last
  // either write them after this call or set the "New" marker before it.
  Func& CreateFunc() { return *world.CreateGameObject("Profile")->AddComponent<Func>(); }

  // Declared before the world and the component made later, so the language stored on first launch
  // doesn't depend on the machine running the test.
  test::ScopedEnv language{"LC_ALL", "en_US.UTF-8"};
  World world;
};

TEST_F(Profile, FreshStoreGivesTheNewPlayerDefaults) {
  Func& func = CreateFunc();
  // Maps and stickmen begin with id 1 unlocked, props and vehicles with id 0, matching the lowest
  // ids of their catalogues.
  EXPECT_EQ(func.MapUnLock(), Ids{1});
  EXPECT_EQ(func.PropUnLock(), Ids{0});
  EXPECT_EQ(func.StickUnLock(), Ids{1});
  EXPECT_EQ(func.VehicleUnLock(), Ids{0});
  EXPECT_EQ(func.Coin(), 0.0f);
  EXPECT_EQ(func.StickManCurrent(), 1.0f);
  EXPECT_EQ(func.Sound(), 1.0f);
  EXPECT_EQ(func.Slow(), 1.0f);
  EXPECT_FALSE(func.IsRate());
  EXPECT_EQ(func.MissionSaveCurrentCount(), 0.0f);
  EXPECT_EQ(func.MissionSaveEndCount(), 0.0f);
  EXPECT_EQ(func.MissionSaveName(), "");
  EXPECT_EQ(func.OneTimeMission(), -1);
  EXPECT_EQ(func.CoinGetAfterCompleteMission(), 10);
  EXPECT_EQ(func.PartBreakBoneMission(), "");
  // Splitting an empty text leaves one empty piece, so the list has size 1 and is not empty.
  EXPECT_EQ(func.DailyReward(), Texts{""});
  EXPECT_EQ(func.DailyCount(), 0);
  EXPECT_EQ(func.CurrentDay(), 0);
  EXPECT_EQ(func.DaillyIdGift(), 0);
  EXPECT_EQ(func.Language(), "English");
  EXPECT_EQ(func.GetBestScore(1), 0);
  EXPECT_EQ(func.GetWatchVideoStickShop(2), 0);
  EXPECT_EQ(func.GetWatchVideoPropShop(2), 0);
  EXPECT_EQ(func.GetWatchVideoVehicleShop(2), 0);
}

// One table row per setting: its key and the getter and setter under test. A new float setting
// needs only a new row.
struct FloatAccessor {
  const char* key;
  float (Func::*get)() const;
  void (Func::*set)(float);
};

TEST_F(Profile, FloatAccessorsStoreFloatsUnderTheirKeysAndReadTheStoreEveryTime) {
  const FloatAccessor accessors[] = {
      {"Coin", &Func::Coin, &Func::SetCoin},
      {"StickManCurrent", &Func::StickManCurrent, &Func::SetStickManCurrent},
      {"Sound", &Func::Sound, &Func::SetSound},
      {"Slow", &Func::Slow, &Func::SetSlow},
      {"MissionSaveCurrentCount", &Func::MissionSaveCurrentCount, &Func::SetMissionSaveCurrentCount},
      {"MissionSaveEndCount", &Func::MissionSaveEndCount, &Func::SetMissionSaveEndCount},
  };
  Func& func = CreateFunc();
  for (const FloatAccessor& a : accessors) {
    SCOPED_TRACE(a.key);
    (func.*a.set)(-1.0f);
    // The fallback 99 differs from the value written, so a wrong key or a missing write can't pass
    // unnoticed.
    EXPECT_EQ(Settings().GetFloat(a.key, 99.0f), -1.0f);
    Settings().SetFloat(a.key, 12.5f);  // written behind the profile's back
    EXPECT_EQ((func.*a.get)(), 12.5f);
  }
}

struct IntAccessor {
  const char* key;
  int (Func::*get)() const;
  void (Func::*set)(int);
};

TEST_F(Profile, IntAccessorsStoreIntsUnderTheirKeys) {
  // The keys are part of the saved data. Spellings such as "DaillyIdGift" must stay as they are,
  // or existing saves would no longer be found.
  const IntAccessor accessors[] = {
      {"OneTimeMission", &Func::OneTimeMission, &Func::SetOneTimeMission},
      {"CoinGetAfterCompleteMission", &Func::CoinGetAfterCompleteMission, &Func::SetCoinGetAfterCompleteMission},
      {"DailyCount", &Func::DailyCount, &Func::SetDailyCount},
      {"CurrentDay", &Func::CurrentDay, &Func::SetCurrentDay},
      {"DaillyIdGift", &Func::DaillyIdGift, &Func::SetDaillyIdGift},
  };
  Func& func = CreateFunc();
  for (const IntAccessor& a : accessors) {
    SCOPED_TRACE(a.key);
    (func.*a.set)(7);
    EXPECT_EQ(Settings().GetInt(a.key, 99), 7);
    // Written directly to the store, so the getter below has to read it from there and not
    // remember the 7.
    Settings().SetInt(a.key, -3);
    EXPECT_EQ((func.*a.get)(), -3);
  }
}

struct StringAccessor {
  const char* key;
  std::string (Func::*get)() const;
  void (Func::*set)(const std::string&);
};

TEST_F(Profile, StringAccessorsStoreStringsUnderTheirKeys) {
  // Language accepts any text here: "Spine" and "Head" are stored and returned unchanged, with no
  // check against the offered languages.
  const StringAccessor accessors[] = {
      {"MissionSaveName", &Func::MissionSaveName, &Func::SetMissionSaveName},
      {"PartBreakBoneMission", &Func::PartBreakBoneMission, &Func::SetPartBreakBoneMission},
      {"Language", &Func::Language, &Func::SetLanguage},
  };
  Func& func = CreateFunc();
  for (const StringAccessor& a : accessors) {
    SCOPED_TRACE(a.key);
    (func.*a.set)("Spine");
    EXPECT_EQ(Settings().GetString(a.key, "absent"), "Spine");
    Settings().SetString(a.key, "Head");
    EXPECT_EQ((func.*a.get)(), "Head");
  }
}

// False is stored as -1, not 0, and the getter compares with exactly 1. Nearby values such as
// 0.999 and 2 therefore read as false.
TEST_F(Profile, RateIsAFloatFlagTrueOnlyForExactlyOne) {
  Func& func = CreateFunc();
  func.SetIsRate(true);
  EXPECT_EQ(Settings().GetFloat("Rate"), 1.0f);
  EXPECT_TRUE(func.IsRate());
  func.SetIsRate(false);
  EXPECT_EQ(Settings().GetFloat("Rate"), -1.0f);
  EXPECT_FALSE(func.IsRate());
  for (float stored : {0.0f, 0.999f, 2.0f, -1.0f}) {
    Settings().SetFloat("Rate", stored);
    EXPECT_FALSE(func.IsRate()) << stored;
  }
}

// The int passed to both methods is the item id, which becomes the end of the key.
struct KeyedAccessor {
  const char* prefix;
  int (Func::*get)(int) const;
  void (Func::*set)(int, int);
};

TEST_F(Profile, PerItemCountsUseThePrefixFollowedByTheDecimalId) {
  // Two prefixes differ from their method names: prop counts use "WatchVideoStickPropShop" and
  // vehicle counts "WatchVideoStickVehicleShop". Changing them would orphan the counts already
  // saved.
  const KeyedAccessor accessors[] = {
      {"BestScore", &Func::GetBestScore, &Func::SetBestScore},
      {"WatchVideoStickShop", &Func::GetWatchVideoStickShop, &Func::SetWatchVideoStickShop},
      {"WatchVideoStickPropShop", &Func::GetWatchVideoPropShop, &Func::SetWatchVideoPropShop},
      {"WatchVideoStickVehicleShop", &Func::GetWatchVideoVehicleShop, &Func::SetWatchVideoVehicleShop},
  };
  Func& func = CreateFunc();
  for (const KeyedAccessor& a : accessors) {
    SCOPED_TRACE(a.prefix);
    (func.*a.set)(1, 500);
    (func.*a.set)(12, 70);
    EXPECT_EQ(Settings().GetInt(std::string(a.prefix) + "1"), 500);
    EXPECT_EQ(Settings().GetInt(std::string(a.prefix) + "12"), 70);
    EXPECT_EQ((func.*a.get)(1), 500);
    EXPECT_EQ((func.*a.get)(12), 70);
    EXPECT_EQ((func.*a.get)(2), 0);
  }
}

struct IdListAccessor {
  const char* key;
  Ids (Func::*get)() const;
  void (Func::*set)(const Ids&);
};

// The four unlock lists share one text format, so the same checks run over each of them.
const IdListAccessor kIdLists[] = {
    {"MapUnLock", &Func::MapUnLock, &Func::SetMapUnLock},
    {"PropUnLock", &Func::PropUnLock, &Func::SetPropUnLock},
    {"StickUnLock", &Func::StickUnLock, &Func::SetStickUnLock},
    {"VehicleUnLock", &Func::VehicleUnLock, &Func::SetVehicleUnLock},
};

TEST_F(Profile, IdListsAreJoinedByDashesInListOrderAndGrowByDuplicates) {
  Func& func = CreateFunc();
  for (const IdListAccessor& a : kIdLists) {
    SCOPED_TRACE(a.key);
    (func.*a.set)({1, 3, 2});
    // List order is kept, neither sorted nor reversed: {1, 3, 2} becomes "1-3-2".
    EXPECT_EQ(Settings().GetString(a.key), "1-3-2");
    EXPECT_EQ((func.*a.get)(), (Ids{1, 3, 2}));

    Settings().SetString(a.key, "1-2");
    Ids unlocked = (func.*a.get)();
    unlocked.push_back(2);  // unlocking an id that is already there
    (func.*a.set)(unlocked);
    // Neither setter nor getter removes duplicates, so the list grows from "1-2" to "1-2-2". Code
    // that counts unlocked items by list size would count id 2 twice.
    EXPECT_EQ(Settings().GetString(a.key), "1-2-2");
    EXPECT_EQ((func.*a.get)().size(), 3u);
  }
}

TEST_F(Profile, DamagedIdListPiecesAreSkippedWithAnErrorNamingTheKey) {
  struct Case {
    const char* stored;
    Ids expected;
    int errors;
  };
  // Each bad piece is dropped on its own and its neighbours are kept. "1--2" has an empty piece in
  // the middle, and "" is one empty piece, hence one error and no ids. A piece must be a whole int
  // without spaces: "2.5" and " 5" are refused, and 99999999999 does not fit.
  const Case cases[] = {
      {"10-20", {10, 20}, 0},  {"1-x-3", {1, 3}, 1},     {"1--2", {1, 2}, 1},  {"", {}, 1},
      {"4-", {4}, 1},          {"2.5-7", {7}, 1},        {" 5", {}, 1},        {"99999999999-1", {1}, 1},
  };
  Func& func = CreateFunc();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Settings().SetString("PropUnLock", c.stored);
    // A new capture per case, so the error counts don't add up across the table.
    test::LogCapture log;
    EXPECT_EQ(func.PropUnLock(), c.expected);
    EXPECT_EQ(log.Count("PropUnLock"), c.errors);
  }
}

TEST_F(Profile, AnEmptyIdListIsNeverWritten) {
  Func& func = CreateFunc();
  func.SetMapUnLock({1, 4});
  test::LogCapture log;
  // Written out, an empty list would be an empty text, which reads back as no ids plus an error.
  // The setter logs the key and leaves the old "1-4" in place.
  func.SetMapUnLock({});
  EXPECT_EQ(Settings().GetString("MapUnLock"), "1-4");
  EXPECT_EQ(log.Count("MapUnLock"), 1);
}

TEST_F(Profile, DailyRewardIsAStringListThatKeepsEmptyPieces) {
  Func& func = CreateFunc();
  // The first element is empty, so the joined text starts with a dash. Unlike the id lists, empty
  // pieces must survive here, or the later entries would move up one position.
  const Texts plan = {"", "Coin", "Coin", "Coin", "Coin", "Coin", "Coin", "Vehicle"};
  func.SetDailyReward(plan);
  EXPECT_EQ(Settings().GetString("DailyReward"), "-Coin-Coin-Coin-Coin-Coin-Coin-Vehicle");
  EXPECT_EQ(func.DailyReward(), plan);

  Settings().DeleteKey("DailyReward");
  EXPECT_EQ(func.DailyReward(), Texts{""});
}

// First launch: everything written before the profile exists is wiped.
struct FirstLaunchCase {
  const char* locale;
  // Empty when the system language is not offered: nothing is stored then, and Language() falls
  // back to "English".
  std::optional<std::string> storedLanguage;
};

TEST_F(Profile, FirstLaunchWipesTheStoreAndStoresAnOfferedSystemLanguage) {
  const FirstLaunchCase cases[] = {
      {"ru_RU.UTF-8", "Russian"}, {"es_ES.UTF-8", "Spanish"}, {"en_GB.UTF-8", "English"},
      {"fr_FR.UTF-8", std::nullopt}, {"de_DE", std::nullopt},
  };
  for (const FirstLaunchCase& c : cases) {
    SCOPED_TRACE(c.locale);
    test::ScopedEnv locale("LC_ALL", c.locale);
    // A new world for each case provides a store without the marker, so the first launch runs
    // every time. Settings() refers to this world's store while it lives.
    World launch;
    Settings().SetFloat("Coin", 300.0f);
    Settings().SetString("timeZone", "+07:00");
    Func& func = *launch.CreateGameObject("Profile")->AddComponent<Func>();

    // The marker is an exact text that existing saves already hold; changing it would make them
    // look like a first launch.
    EXPECT_EQ(Settings().GetString("New"), "Choi Lan dau ne");
    EXPECT_FALSE(Settings().HasKey("Coin"));
    EXPECT_FALSE(Settings().HasKey("timeZone"));
    // Checks the key itself, because Language() returns "English" both when it is stored and when
    // it is absent.
    EXPECT_EQ(Settings().HasKey("Language"), c.storedLanguage.has_value());
    EXPECT_EQ(func.Language(), c.storedLanguage.value_or("English"));
  }
}

// A save that lost its "New" row but still holds a player's progress.
void FillWithoutMarker(SettingsStore& store) {
  store.SetFloat("Coin", 300.0f);
  store.SetString("MapUnLock", "1-2");
  store.SetInt("BestScore1", 900);
}

TEST_F(Profile, FirstLaunchOverKeysKeepsACopyOfTheFileAndSaysHowManyKeysGo) {
  test::TempDir dir;
  World launch;
  // The store must be installed before Func is added, since the first-launch check runs during
  // that step.
  launch.SetService(SettingsStore::OpenFolder(dir.path()).store);
  FillWithoutMarker(Settings());
  test::LogCapture log;
  launch.CreateGameObject("Profile")->AddComponent<Func>();

  EXPECT_FALSE(Settings().HasKey("Coin"));
  EXPECT_EQ(log.Count("removes its 3 keys"), 1);
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    // rfind with position 0 can only match at the start, which makes this a prefix test; the rest
    // of the name varies.
    if (entry.path().filename().string().rfind("settings.db.before-reset-", 0) == 0) copies.push_back(entry.path());
  }
  // Stops the test here on failure, because copies[0] is used next.
  ASSERT_EQ(copies.size(), 1u);
  // The copy opens as an ordinary settings file and still holds the values from before the wipe.
  auto copy = SqliteSettingsStore::Open(copies[0]);
  ASSERT_TRUE(copy.store) << copy.reason;
  EXPECT_EQ(copy.store->GetFloat("Coin", 0.0f), 300.0f);
  EXPECT_EQ(copy.store->GetInt("BestScore1", 0), 900);
}

// An empty store has nothing to lose, so the marker is written and no copy appears.
TEST_F(Profile, FreshInstallResetsWithoutACopy) {
  test::TempDir dir;
  World launch;
  launch.SetService(SettingsStore::OpenFolder(dir.path()).store);
  launch.CreateGameObject("Profile")->AddComponent<Func>();
  EXPECT_EQ(Settings().GetString("New"), "Choi Lan dau ne");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find("before-reset"), std::string::npos) << entry.path();
  }
}

// A store whose file cannot be copied (the disk is full, say).
class UncopyableStore final : public SettingsStore {
 public:
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  int GetInt(const std::string& key, int fallback) override { return inner_->GetInt(key, fallback); }
  float GetFloat(const std::string& key, float fallback) override { return inner_->GetFloat(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) override {
    return inner_->GetString(key, fallback);
  }
  void SetInt(const std::string& key, int value) override { inner_->SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { inner_->SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override { inner_->SetString(key, value); }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  int KeyCount() override { return inner_->KeyCount(); }
  // An empty result is how a store reports that no copy was made. The other calls pass to a
  // working in-memory store, so this is the one thing that fails.
  std::optional<std::string> KeepCopy(const std::string&) override { return std::nullopt; }

 private:
  std::unique_ptr<SettingsStore> inner_ = SettingsStore::InMemory();
};

TEST_F(Profile, FirstLaunchThatCannotKeepACopyKeepsTheKeys) {
  World launch;
  // The template argument registers the object under the base type, which is where Settings()
  // looks it up.
  launch.SetService<SettingsStore>(std::make_unique<UncopyableStore>());
  FillWithoutMarker(Settings());
  launch.CreateGameObject("Profile")->AddComponent<Func>();
  // Without a copy the wipe is skipped, but the marker is still written.
  EXPECT_EQ(Settings().GetFloat("Coin"), 300.0f);
  EXPECT_EQ(Settings().GetString("New"), "Choi Lan dau ne") << "so the next launch does not try again";
}

TEST_F(Profile, LaterLaunchFindsTheMarkerAndWipesNothing) {
  Settings().SetString("New", "Choi Lan dau ne");
  Settings().SetFloat("Coin", 300.0f);
  Settings().SetString("Language", "Spanish");
  // With the marker present the system language is not consulted; a first launch would have
  // replaced "Spanish" with "Russian".
  test::ScopedEnv locale("LC_ALL", "ru_RU.UTF-8");
  Func& func = CreateFunc();
  EXPECT_EQ(func.Coin(), 300.0f);
  EXPECT_EQ(func.Language(), "Spanish");
}

TEST_F(Profile, CreationOffersTheProfileToItsWorldAndLoadsTheCatalogue) {
  Func& func = CreateFunc();
  EXPECT_EQ(world.GetService<Func>(), &func);
  EXPECT_TRUE(func.MapData.is_array());
  EXPECT_TRUE(func.PoseStick.is_array());
  // Loading doesn't select a pose entry; nodeName is filled by the first successful StringNamePose
  // call.
  EXPECT_FALSE(func.nodeName.is_object());
}

// Builds the object from a scene template instead of AddComponent, and expects the field to be set
// and the profile to be offered to the world just the same.
TEST_F(Profile, SeasonalFlagComesFromSceneData) {
  auto scene = world.resources().ParseTemplate(
      R"({ "name": "Profile", "components": [ { "type": "Func", "_IsNoel": true } ] })", "test");
  // ParseTemplate's result is tested first because the instantiation below relies on it.
  ASSERT_TRUE(scene);
  GameObject* object = world.Instantiate(TemplateRef(scene));
  ASSERT_NE(object, nullptr);
  Func* func = object->GetComponent<Func>();
  ASSERT_NE(func, nullptr);
  EXPECT_TRUE(func->_IsNoel);
  EXPECT_EQ(world.GetService<Func>(), func);
}

}  // namespace
}  // namespace bf
