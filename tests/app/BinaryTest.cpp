#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace bf {
namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

Outcome RunBonefall(const std::string& arguments) {
  std::string command = std::string(BONEFALL_BINARY) + " " + arguments + " 2>&1";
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
