/*
 * Checks how one JSON value reads as a boolean, a whole number and text, with a table that gives
 * all three readings for each input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/remote/RemoteConfigService.h"

namespace bf {
namespace {

TEST(RemoteValue, ReadsEachKindAsTheCallerAsks) {
  struct Case {
    nlohmann::json value;
    bool asBool;
    long long asLong;
    std::string asText;
  };
  // Fractions are cut toward zero, and 1e300 is held just below the largest long long. Text counts
  // as a number only if all of it is one, so "12x" gives 0. As a boolean, "1" and "on" are true
  // but "12" is not, while any non-zero number is.
  const Case cases[] = {
      {nullptr, false, 0, ""},
      {true, true, 1, "true"},
      {false, false, 0, "false"},
      {30, true, 30, "30"},
      {0, false, 0, "0"},
      {3.9, true, 3, "3.9"},
      {-3.9, true, -3, "-3.9"},
      {1e300, true, 9200000000000000000LL, "1e+300"},
      {"TRUE", true, 0, "TRUE"},
      {"1", true, 1, "1"},
      {"on", true, 0, "on"},
      {"12", false, 12, "12"},
      {"2.5", false, 2, "2.5"},
      {"12x", false, 0, "12x"},
      {"", false, 0, ""},
      {nlohmann::json::object({{"a", 1}}), false, 0, R"({"a":1})"},
  };
  for (const Case& c : cases) {
    const RemoteValue value(c.value);
    EXPECT_EQ(value.BooleanValue(), c.asBool) << c.value.dump();
    EXPECT_EQ(value.LongValue(), c.asLong) << c.value.dump();
    EXPECT_EQ(value.StringValue(), c.asText) << c.value.dump();
  }
}

TEST(RemoteValue, NotANumberReadsAsZero) {
  EXPECT_EQ(RemoteValue(nlohmann::json(std::numeric_limits<double>::quiet_NaN())).LongValue(), 0);
}

}  // namespace
}  // namespace bf
