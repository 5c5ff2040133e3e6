#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bf {
namespace {

struct Outcome {
  int exitCode = -1;
  std::string out;
};

Outcome Sim(const std::string& arguments, bool withStderr = false) {
  const std::string command = std::string(BONEFALL_BINARY) + " sim " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) o.out += buffer;
  const int status = pclose(pipe);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

nlohmann::json FirstReport(const Outcome& o) {
  const auto end = o.out.find('\n');
  return nlohmann::json::parse(o.out.substr(0, end), nullptr, false);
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
  const Outcome o = Sim("--map 1 --force 1 --seed 3 --json");
  ASSERT_EQ(o.exitCode, 0) << o.out;
  ExpectConsistent(FirstReport(o));
}

TEST(Simulator, VehicleRunCompletesWithConsistentScores) {
  const Outcome o = Sim("--map 1 --vehicle 14 --force 1 --seed 5 --json");
  ASSERT_EQ(o.exitCode, 0) << o.out;
  ExpectConsistent(FirstReport(o));
}

TEST(Simulator, SameSeedSameReport) {
  const Outcome a = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  const Outcome b = Sim("--map 1 --vehicle 1 --force 0.6 --seed 11 --json");
  nlohmann::json ra = FirstReport(a), rb = FirstReport(b);
  ASSERT_TRUE(ra.is_object());
  ra.erase("wall_ms");
  rb.erase("wall_ms");
  EXPECT_EQ(ra, rb);
}

TEST(Simulator, BadIdsAreOneLineErrorsWithExitCodeTwo) {
  for (const char* args : {"--map 999", "--vehicle 999", "--prop 99=1", "--prop 0=999", "--force 2"}) {
    const Outcome o = Sim(args, true);
    EXPECT_EQ(o.exitCode, 2) << args << ": " << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << args << ": " << o.out;
  }
}

}  // namespace
}  // namespace bf
