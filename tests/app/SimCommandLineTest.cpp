/*
 * Feeds argument lists to ParseSimCommandLine and checks the result, which carries an error text
 * beside the filled options. An empty error means the arguments were accepted, so the first test
 * asserts that before it reads any option.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimCommandLine.h"

namespace bf {
namespace {

TEST(SimCommandLine, ReadsEveryOption) {
  // --prop may be given more than once: "0=2" and "2=5" become the pairs {0, 2} and {2, 5}, kept
  // in the order given.
  auto r = ParseSimCommandLine({"--map", "3", "--stickman", "2", "--vehicle", "14", "--pose", "1", "--prop", "0=2",
                                "--prop", "2=5", "--force", "0.76", "--eject-at", "1.5", "--seed", "9",
                                "--max-seconds", "30", "--repeat", "4", "--data-dir", "/tmp/x", "--json", "--path"});
  ASSERT_EQ(r.error, "");
  const SimOptions& o = r.options;
  EXPECT_EQ(o.map, 3);
  EXPECT_EQ(o.stickman, 2);
  EXPECT_EQ(o.vehicle, 14);
  EXPECT_EQ(o.pose, 1);
  EXPECT_EQ(o.props, (std::vector<std::pair<int, int>>{{0, 2}, {2, 5}}));
  EXPECT_FLOAT_EQ(o.force, 0.76f);
  // An eject time that was not read becomes -1 and fails the comparison, rather than being read
  // from an empty optional.
  EXPECT_FLOAT_EQ(o.ejectAtSeconds.value_or(-1), 1.5f);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_FLOAT_EQ(o.maxSeconds, 30.0f);
  EXPECT_EQ(o.repeat, 4);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(o.json);
  EXPECT_TRUE(o.path);
}

TEST(SimCommandLine, BadValuesAreOneLineErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--force", "1.2"}, {"--force", "-0.1"}, {"--force", "nan"}, {"--prop", "3"},   {"--prop", "a=1"},
      {"--map", "0"},     {"--map"},           {"--repeat", "0"},  {"--warp"},        {"--vehicle", "x"},
  };
  for (const auto& args : bad) {
    auto r = ParseSimCommandLine(args);
    EXPECT_NE(r.error, "") << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace bf
