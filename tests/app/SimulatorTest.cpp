#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/BinaryRunner.h"

namespace bf {
namespace {

test::CommandOutcome Sim(const std::string& arguments, test::Stderr stderrMode = test::Stderr::Drop) {
  return test::RunBonefall("sim " + arguments, stderrMode);
}

nlohmann::json FirstReport(const test::CommandOutcome& o) {
  const auto end = o.output.find('\n');
  return nlohmann::json::parse(o.output.substr(0, end), nullptr, false);
}

void ExpectConsistent(const nlohmann::json& r) {
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["ended"], "complete");
  const int score = r["score"];
  EXPECT_GT(score, 0);
  int sum = 0;
  for (const auto& [kind, points] : r["scores"].items()) sum += points.get<int>();
  EXPECT_EQ(sum, score);
  EXPECT_EQ(r["coins"].get<int>(), static_cast<int>(static_cast<float>(score) * 0.007f));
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

TEST(Simulator, SameSeedSameReport) {
  const test::CommandOutcome a = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  const test::CommandOutcome b = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  nlohmann::json ra = FirstReport(a), rb = FirstReport(b);
  ASSERT_TRUE(ra.is_object());
  ra.erase("wall_ms");
  rb.erase("wall_ms");
  EXPECT_EQ(ra, rb);
}

TEST(Simulator, BadIdsAreOneLineErrorsWithExitCodeTwo) {
  for (const char* args : {"--map 999", "--vehicle 999", "--prop 99=1", "--prop 0=999", "--force 2"}) {
    const test::CommandOutcome o = Sim(args, test::Stderr::Merge);
    EXPECT_EQ(o.exitCode, 2) << args << ": " << o.output;
    EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << args << ": " << o.output;
  }
}

}  // namespace
}  // namespace bf
