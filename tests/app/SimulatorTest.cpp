#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/TempDir.h"

namespace bf {
namespace {

test::CommandOutcome Sim(const std::string& arguments, test::Stderr stderrMode = test::Stderr::Drop) {
  return test::RunBonefall("sim " + arguments, stderrMode);
}

nlohmann::json FirstReport(const test::CommandOutcome& o) {
  const auto end = o.output.find('\n');
  return nlohmann::json::parse(o.output.substr(0, end), nullptr, false);
}

int SumOfKinds(const nlohmann::json& r) {
  int sum = 0;
  for (const auto& [kind, points] : r["scores"].items()) sum += points.get<int>();
  return sum;
}

void ExpectConsistent(const nlohmann::json& r) {
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["ended"], "complete");
  const int score = r["score"];
  EXPECT_GT(score, 0);
  EXPECT_EQ(SumOfKinds(r), score);
  EXPECT_EQ(r["coins"].get<int>(), static_cast<int>(static_cast<float>(score) * 0.007f));
  // The body came to rest after the launch and before the run's end.
  ASSERT_TRUE(r["rest_seconds"].is_number());
  EXPECT_GT(r["rest_seconds"].get<double>(), 0.0);
  EXPECT_LT(r["rest_seconds"].get<double>(), r["game_seconds"].get<double>());
}

TEST(Simulator, OnFootRunCompletesWithConsistentScores) {
  const test::CommandOutcome o = Sim("--map 1 --force 1 --seed 3 --json");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  ExpectConsistent(FirstReport(o));
}

TEST(Simulator, VehicleRunCompletesWithConsistentScores) {
  const test::CommandOutcome o = Sim("--map 1 --vehicle 14 --force 1 --seed 5 --json");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  ExpectConsistent(FirstReport(o));
}

TEST(Simulator, OnlyARunWithAVehicleReportsWhenTheRiderLeftIt) {
  const nlohmann::json foot = FirstReport(Sim("--map 1 --force 1 --seed 3 --json"));
  EXPECT_TRUE(foot["left_vehicle_seconds"].is_null());
  // Ejected, so the rider leaves whatever the crash does.
  const nlohmann::json ridden = FirstReport(Sim("--map 1 --vehicle 14 --force 1 --seed 3 --eject-at 0.3 --json"));
  ASSERT_TRUE(ridden["left_vehicle_seconds"].is_number()) << ridden.dump();
  EXPECT_GT(ridden["left_vehicle_seconds"].get<double>(), 0.3);
}

TEST(Simulator, RunCutOffByTheTimeLimitReportsItsPointsByKind) {
  const test::CommandOutcome o = Sim("--map 1 --vehicle 14 --force 1 --seed 5 --max-seconds 1.5 --json");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  const nlohmann::json r = FirstReport(o);
  ASSERT_EQ(r["ended"], "timeout");
  EXPECT_GT(r["score"].get<int>(), 0);
  EXPECT_EQ(SumOfKinds(r), r["score"].get<int>());
  EXPECT_TRUE(r["rest_seconds"].is_null());
}

// Runs that once never ended and scored without bound: thrown over the end
// wall or out of the map (falling, or flying on, for ever), pinned moving in
// two saws, or lifted off his rest by a piston again and again. Each now
// ends: off the map at once, and whatever happens by the time limit after the
// launch. The first three no longer leave the map since the physics, the
// launch push and the saw were mended; the last does.
TEST(Simulator, RunsThatNeverRestedStillEnd) {
  struct Case {
    const char* arguments;
    bool leavesTheMap;
    bool heldInSaws = false;
    double restBy = 20.0;  // game seconds after the launch: the last guard's limit
  };
  const Case cases[] = {
      {"--map 1 --vehicle 18 --force 1 --seed 3", false},
      {"--map 1 --vehicle 0 --prop 0=4 --force 1 --seed 2", false},
      {"--map 5 --vehicle 18 --prop 0=1 --prop 1=1 --force 1 --seed 1", false, true},
      // He came to rest on the middle piston, which lifted him every cycle until
      // the time limit; its quick stroke now throws him off.
      {"--map 2 --vehicle 14 --prop 0=13 --prop 1=13 --prop 2=13 --force 1 --seed 1", false, false, 10.0},
      // The rocket on the far place throws the rider over the end wall.
      {"--map 1 --vehicle 0 --prop 1=3 --force 1 --seed 8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const test::CommandOutcome o = Sim(std::string(c.arguments) + " --json", test::Stderr::Merge);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    // Log lines come first; the report is the line that opens with a brace.
    const auto start = o.output.rfind("\n{");
    const nlohmann::json r = FirstReport({o.exitCode, o.output.substr(start == std::string::npos ? 0 : start + 1)});
    ASSERT_TRUE(r.is_object()) << o.output;
    EXPECT_EQ(r["ended"], "complete");
    ASSERT_TRUE(r["rest_seconds"].is_number());
    EXPECT_LE(r["rest_seconds"].get<double>(), c.restBy);
    EXPECT_EQ(SumOfKinds(r), r["score"].get<int>());
    EXPECT_EQ(o.output.find("off the map") != std::string::npos, c.leavesTheMap) << o.output;
    // A rider held in a saw was cut, and broke a bone, on every step.
    if (c.heldInSaws) {
      EXPECT_LT(r["bone_breaks"].get<int>(), r["physics_steps"].get<int>() / 10);
    }
    // A body that left earns no more air time than the flight out took.
    if (c.leavesTheMap) {
      EXPECT_LT(r["air_time"].get<double>(), 10.0);
    }
  }
}

TEST(Simulator, SameSeedSameReport) {
  const test::CommandOutcome a = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  const test::CommandOutcome b = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  nlohmann::json ra = FirstReport(a), rb = FirstReport(b);
  ASSERT_TRUE(ra.is_object());
  ra.erase("wall_ms");
  rb.erase("wall_ms");
  EXPECT_EQ(ra, rb);
}

// The event names of one report's "events" list.
std::vector<std::string> EventNames(const nlohmann::json& report) {
  std::vector<std::string> names;
  for (const auto& e : report["events"]) names.push_back(e["event"]);
  return names;
}

TEST(Simulator, EventsListEachRunsAnalyticsOnlyWhenAsked) {
  const test::CommandOutcome o = Sim("--map 1 --force 1 --seed 3 --json --events --repeat 2");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  std::vector<nlohmann::json> reports;
  std::istringstream lines(o.output);
  for (std::string line; std::getline(lines, line);) {
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("map")) reports.push_back(parsed);
  }
  ASSERT_EQ(reports.size(), 2u) << o.output;
  ASSERT_EQ(reports[0]["ended"], "complete");
  const std::vector<std::string> first = {"start_level", "level_start_001", "win_level", "level_complete_001",
                                          "earn_virtual_currency"};
  const std::vector<std::string> again = {"start_level", "level_retry_001", "win_level", "earn_virtual_currency"};
  EXPECT_EQ(EventNames(reports[0]), first);
  EXPECT_EQ(EventNames(reports[1]), again);
  EXPECT_EQ(reports[0]["events"][0]["parameters"]["level"], 1);

  const nlohmann::json plain = FirstReport(Sim("--map 1 --force 1 --seed 3 --json"));
  EXPECT_FALSE(plain.contains("events"));
}

TEST(Simulator, PathFollowsTheRiderAQuarterSecondAPointOnlyWhenAsked) {
  const nlohmann::json r = FirstReport(Sim("--map 1 --force 1 --seed 3 --json --path"));
  ASSERT_TRUE(r.is_object());
  const nlohmann::json& path = r["path"];
  ASSERT_GE(path.size(), 8u) << r.dump();
  EXPECT_LT(path[0][0].get<double>(), 0.05) << "the first point is the launch";
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_NEAR(path[i][0].get<double>() - path[i - 1][0].get<double>(), 0.25, 1.0 / 60.0 + 1e-6);
  }
  EXPECT_LT(path.back()[0].get<double>(), r["game_seconds"].get<double>());
  // Launched towards the kicker: the rider ends well to the right of the start.
  EXPECT_GT(path.back()[1].get<double>() - path[0][1].get<double>(), 5.0);
  EXPECT_FALSE(FirstReport(Sim("--map 1 --force 1 --seed 3 --json")).contains("path"));
}

TEST(Simulator, BadIdsAreOneLineErrorsWithExitCodeTwo) {
  for (const char* args : {"--map 999", "--vehicle 999", "--prop 99=1", "--prop 0=999", "--force 2"}) {
    const test::CommandOutcome o = Sim(args, test::Stderr::Merge);
    EXPECT_EQ(o.exitCode, 2) << args << ": " << o.output;
    EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << args << ": " << o.output;
  }
}

// What a finished run adds to the stored mission, by its goal.
TEST(Simulator, ARunMovesTheStoredMissionAsItsGoalSays) {
  struct Case {
    const char* goal;
    bool atOnce;
    float target, before;
    const char* part;
    const char* run;
    std::function<float(const nlohmann::json&)> added;
  };
  const auto score = [](const nlohmann::json& r) { return r["score"].get<float>(); };
  for (const Case& c : std::vector<Case>{
           // Met in this one run: the progress is the run's score, and it stays for the receive button.
           {"Score", true, 1, 0, "", "--map 1 --force 1 --seed 3", score},
           {"Score", false, 1e6f, 250, "", "--map 2 --force 0.7 --seed 4", score},
           {"ScoreWithoutVehicle", false, 1e6f, 0, "", "--map 1 --vehicle 14 --force 1 --seed 5",
            [](const nlohmann::json&) { return 0.0f; }},
           {"Bones", false, 1e6f, 3, "", "--map 3 --force 1 --seed 6",
            [](const nlohmann::json& r) { return r["bone_breaks"].get<float>(); }},
           {"Air", false, 1e6f, 0, "", "--map 8 --force 1 --seed 7",
            [](const nlohmann::json& r) { return std::trunc(r["air_time"].get<float>()); }},
           {"VehicleParts", false, 1e6f, 0, "", "--map 1 --vehicle 14 --force 1 --seed 5",
            [](const nlohmann::json& r) { return r["vehicle_breaks"].get<float>(); }},
       }) {
    SCOPED_TRACE(std::string(c.goal) + " " + c.run);
    test::TempDir dir;
    {
      auto store = SettingsStore::OpenFolder(dir.path()).store;
      store->SetString("New", "Choi Lan dau ne");  // not a first launch: the save is kept
      store->SetString("MissionSaveName", c.goal);
      store->SetInt("OneTimeMission", c.atOnce ? 1 : -1);
      store->SetFloat("MissionSaveEndCount", c.target);
      store->SetFloat("MissionSaveCurrentCount", c.before);
      store->SetString("PartBreakBoneMission", c.part);
    }
    const test::CommandOutcome o = Sim(std::string(c.run) + " --json --data-dir " + dir.path().string());
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const nlohmann::json report = FirstReport(o);
    ASSERT_EQ(report["ended"], "complete");
    auto store = SettingsStore::OpenFolder(dir.path()).store;
    EXPECT_FLOAT_EQ(store->GetFloat("MissionSaveCurrentCount"), c.before + c.added(report)) << report.dump();
    EXPECT_EQ(store->GetString("MissionSaveName"), c.goal) << "the mission stays until its reward is received";
  }
}

}  // namespace
}  // namespace bf
