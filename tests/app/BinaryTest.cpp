/*
 * Launches the built game with command-line arguments and judges each run from outside, by its
 * exit code, its printed output and the save it leaves behind. Tests that look at the save give
 * the game a temporary data folder and open the settings store there once the run has ended.
 * Launches that share a folder share a save, which is how the tests show what a later start keeps
 * or changes. Since the date matters to much of the save, those tests fix it with --clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/TempDir.h"

namespace bf {
namespace {

TEST(Binary, HeadlessRunCreatesTheSaveFileAndExitsZero) {
  test::TempDir dir;
  // Neither level of this path exists yet, so the launch has to create both before it can write
  // the save.
  auto data = dir / "data" / "nested";
  test::CommandOutcome o = test::RunBonefall("--headless --frames 5 --seed 3 --data-dir " + data.string());
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

TEST(Binary, FirstLaunchMarksTheSaveAndStoresAnOfferedSystemLanguage) {
  struct Case {
    const char* locale;
    const char* language;  // nullptr: the key stays absent
  };
  // es_MX shows that the language part decides, whatever the region. French stands for a language
  // the game does not offer: nothing is stored, rather than a fallback.
  const Case cases[] = {{"ru_RU.UTF-8", "Russian"}, {"es_MX.UTF-8", "Spanish"}, {"fr_FR.UTF-8", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    test::TempDir dir;
    test::CommandOutcome o = test::RunBonefall("--headless --frames 3 --data-dir " + dir.path().string(),
                                               test::Stderr::Merge, std::string("LC_ALL=") + c.locale);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    auto store = SettingsStore::OpenFolder(dir.path()).store;
    EXPECT_EQ(store->GetString("New"), "Choi Lan dau ne");
    EXPECT_EQ(store->HasKey("Language"), c.language != nullptr);
    if (c.language) {
      EXPECT_EQ(store->GetString("Language"), c.language);
    }
  }
}

TEST(Binary, LaterLaunchKeepsTheSave) {
  test::TempDir dir;
  const std::string args = "--headless --frames 3 --data-dir " + dir.path().string();
  ASSERT_EQ(test::RunBonefall(args, test::Stderr::Merge, "LC_ALL=ru_RU.UTF-8").exitCode, 0);
  // The store lives only for this statement, so the test holds none of its own when the second
  // launch opens the same folder.
  SettingsStore::OpenFolder(dir.path()).store->SetFloat("Coin", 250.0f);
  ASSERT_EQ(test::RunBonefall(args, test::Stderr::Merge, "LC_ALL=es_ES.UTF-8").exitCode, 0);
  auto store = SettingsStore::OpenFolder(dir.path()).store;
  EXPECT_EQ(store->GetFloat("Coin"), 250.0f);
  // The second launch ran under a Spanish locale, so Russian here means the system language does
  // not replace a stored one.
  EXPECT_EQ(store->GetString("Language"), "Russian");
}

TEST(Binary, ClockOptionStartsTheGameAtThatLocalTime) {
  test::TempDir dir;
  const std::string args = "--headless --frames 3 --data-dir " + dir.path().string();
  test::CommandOutcome o = test::RunBonefall(args + " --clock \"2026-12-20 10:00:00\" --utc-offset +07:00");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  auto store = SettingsStore::OpenFolder(dir.path()).store;
  EXPECT_EQ(store->GetString("timeZone"), "+07:00");
  EXPECT_EQ(store->GetString("FirstLoginDay"), "20/12/2026 10:00:00");
  // On the first launch the day stamp carries the time of day, while the week stamp is midnight of
  // the same date.
  EXPECT_EQ(store->GetString("FirstLoginWeek"), "20/12/2026 00:00:00");
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store->GetInt("retention", -1), 0);
  // Let go of the store before the next launch opens the same save.
  store.reset();
  // Two days on, in another zone: a new day, the third day of play, the first zone kept.
  ASSERT_EQ(test::RunBonefall(args + " --clock \"2026-12-22 09:00:00\" --utc-offset +09:00").exitCode, 0);
  store = SettingsStore::OpenFolder(dir.path()).store;
  EXPECT_EQ(store->GetString("FirstLoginDay"), "22/12/2026 09:00:00");
  EXPECT_EQ(store->GetString("FirstLoginWeek"), "22/12/2026 09:00:00");
  // Dates are counted, not full days: from the 20th at 10:00 to the 22nd at 09:00 is 47 hours,
  // which holds only one whole day, yet the value is 2.
  EXPECT_EQ(store->GetInt("retention", -1), 2);
  EXPECT_EQ(store->GetString("timeZone"), "+07:00");
}

TEST(Binary, TheDailyRewardMovesOnOncePerDateOfTheGameClock) {
  test::TempDir dir;
  const std::string args = "--headless --frames 240 --data-dir " + dir.path().string();
  struct Launch {
    const char* clock;
    int dailyCount;
  };
  // Two launches on one day, then the same day of the next month.
  for (const Launch l : {Launch{"2026-03-10 09:00:00", 1}, Launch{"2026-03-10 21:00:00", 1},
                         Launch{"2026-04-10 09:00:00", 2}}) {
    const test::CommandOutcome o = test::RunBonefall(args + " --clock \"" + l.clock + "\"");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    auto store = SettingsStore::OpenFolder(dir.path()).store;
    // The second launch of 10 March leaves the count at 1, and 10 April moves it to 2. CurrentDay
    // is 10 in all three, so comparing the day of the month alone would miss the change of month.
    EXPECT_EQ(store->GetInt("DailyCount"), l.dailyCount) << l.clock;
    EXPECT_EQ(store->GetInt("CurrentDay"), 10) << l.clock;
  }
}

// A clock set on the command line is trusted: the deals of the day are drawn
// at its time (the seasonal event's side is in LiveWindowTest).
TEST(Binary, ASetClockDrawsTheDealsAtItsTime) {
  test::TempDir dir;
  const test::CommandOutcome o = test::RunBonefall("--headless --frames 400 --data-dir " + dir.path().string() +
                                                   " --clock \"2026-12-23 12:00:00\"");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  auto store = SettingsStore::OpenFolder(dir.path()).store;
  const std::string deals = store->GetString("MyDealsOfTheDay");
  // rfind from position 0 can only match at the very start, so this is a prefix test. The prefix
  // ends inside the minutes, accepting 12:00 to 12:09, because game time passes before the deals
  // are drawn.
  EXPECT_EQ(deals.rfind("{\"timeStartDealsDay\":\"2026-12-23T12:0", 0), 0u) << deals;
}

TEST(Binary, UnknownFlagIsOneLineAndExitCodeTwo) {
  test::CommandOutcome o = test::RunBonefall("--headless --frames 5 --warp-speed");
  EXPECT_EQ(o.exitCode, 2);
  // Exactly one line end: the message has no usage text after it and is not left unterminated.
  EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << o.output;
}

TEST(Binary, HelpListsTheFlags) {
  test::CommandOutcome o = test::RunBonefall("--help");
  EXPECT_EQ(o.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--data-dir", "--seed"}) {
    EXPECT_NE(o.output.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace bf
