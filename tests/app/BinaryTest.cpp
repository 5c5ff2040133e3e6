#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "support/TempDir.h"

namespace bf {
namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

// `environment`: assignments put before the command ("LC_ALL=ru_RU.UTF-8").
Outcome RunBonefall(const std::string& arguments, const std::string& environment = {}) {
  std::string command = environment + " " + std::string(BONEFALL_BINARY) + " " + arguments + " 2>&1";
  Outcome outcome{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) outcome.output += buffer;
  int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Binary, HeadlessRunCreatesTheSaveFileAndExitsZero) {
  test::TempDir dir;
  auto data = dir / "data" / "nested";
  Outcome o = RunBonefall("--headless --frames 5 --seed 3 --data-dir " + data.string());
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

TEST(Binary, FirstLaunchMarksTheSaveAndStoresAnOfferedSystemLanguage) {
  struct Case {
    const char* locale;
    const char* language;  // nullptr: the key stays absent
  };
  const Case cases[] = {{"ru_RU.UTF-8", "Russian"}, {"es_MX.UTF-8", "Spanish"}, {"fr_FR.UTF-8", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    test::TempDir dir;
    Outcome o = RunBonefall("--headless --frames 3 --data-dir " + dir.path().string(),
                            std::string("LC_ALL=") + c.locale);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    auto store = SettingsStore::OpenFolder(dir.path());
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
  ASSERT_EQ(RunBonefall(args, "LC_ALL=ru_RU.UTF-8").exitCode, 0);
  SettingsStore::OpenFolder(dir.path())->SetFloat("Coin", 250.0f);
  ASSERT_EQ(RunBonefall(args, "LC_ALL=es_ES.UTF-8").exitCode, 0);
  auto store = SettingsStore::OpenFolder(dir.path());
  EXPECT_EQ(store->GetFloat("Coin"), 250.0f);
  EXPECT_EQ(store->GetString("Language"), "Russian");
}

TEST(Binary, ClockOptionStartsTheGameAtThatLocalTime) {
  test::TempDir dir;
  const std::string args = "--headless --frames 3 --data-dir " + dir.path().string();
  Outcome o = RunBonefall(args + " --clock \"2026-12-20 10:00:00\" --utc-offset +07:00");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  auto store = SettingsStore::OpenFolder(dir.path());
  EXPECT_EQ(store->GetString("timeZone"), "+07:00");
  EXPECT_EQ(store->GetString("FirstLoginDay"), "20/12/2026 10:00:00");
  EXPECT_EQ(store->GetString("FirstLoginWeek"), "20/12/2026 00:00:00");
  EXPECT_EQ(store->GetInt("retention", -1), 0);
  store.reset();
  // Two days on, in another zone: a new day, the third day of play, the first zone kept.
  ASSERT_EQ(RunBonefall(args + " --clock \"2026-12-22 09:00:00\" --utc-offset +09:00").exitCode, 0);
  store = SettingsStore::OpenFolder(dir.path());
  EXPECT_EQ(store->GetString("FirstLoginDay"), "22/12/2026 09:00:00");
  EXPECT_EQ(store->GetString("FirstLoginWeek"), "22/12/2026 09:00:00");
  EXPECT_EQ(store->GetInt("retention", -1), 2);
  EXPECT_EQ(store->GetString("timeZone"), "+07:00");
}

TEST(Binary, UnknownFlagIsOneLineAndExitCodeTwo) {
  Outcome o = RunBonefall("--headless --frames 5 --warp-speed");
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << o.output;
}

TEST(Binary, HelpListsTheFlags) {
  Outcome o = RunBonefall("--help");
  EXPECT_EQ(o.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--data-dir", "--seed"}) {
    EXPECT_NE(o.output.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace bf
