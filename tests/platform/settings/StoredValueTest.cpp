/*
 * Reads values stored as one kind through the getter of another. Numbers convert between int and
 * float when the result fits, text and bytes give a numeric getter its fallback, and the string
 * getter takes text only. The reader remembers which keys it has logged, so a repeated mismatch is
 * reported once per key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/settings/StoredValue.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
  const char* what;
  StoredValue stored;
  int asInt;  // with fallback -7
  float asFloat;  // with fallback -7
  bool textReadsAsIs;
};

TEST(StoredValueReader, NumbersReadByValueAcrossKindsAndEverythingElseAsTheFallback) {
  // 1e30 fits a float but not an int, so only AsInt falls back; 1e39 is above the float maximum of
  // about 3.4e38, so both do.
  const Case cases[] = {
      {"int", std::int64_t{500}, 500, 500.0f, false},
      {"negative int", std::int64_t{-3}, -3, -3.0f, false},
      {"whole float", 500.0, 500, 500.0f, false},
      {"float truncates toward zero", -2.75, -2, -2.75f, false},
      {"infinite float", static_cast<double>(kInf), -7, kInf, false},
      {"float past the int range", 1e30, -7, 1e30f, false},
      {"real past the float range", 1e39, -7, -7.0f, false},
      {"int past the int range", std::int64_t{5'000'000'000}, -7, 5e9f, false},
      {"number as text", std::string("500"), -7, -7.0f, true},
      {"bytes", StoredBlob{std::string("\x01\x02", 2)}, -7, -7.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new reader for each row, since it keeps state per key and the rows share one key.
    StoredValueReader reader;
    EXPECT_EQ(reader.AsInt("Key", c.stored, -7), c.asInt);
    EXPECT_EQ(reader.AsFloat("Key", c.stored, -7.0f), c.asFloat);
    EXPECT_EQ(reader.AsString("Key", c.stored, "fallback"), c.textReadsAsIs ? "500" : "fallback");
  }
}

TEST(StoredValueReader, EachKeyReadAcrossKindsIsLoggedOnceByName) {
  test::LogCapture log;
  StoredValueReader reader;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reader.AsFloat("Coin", std::int64_t{500}, 0.0f), 500.0f);
    EXPECT_EQ(reader.AsInt("Language", std::string("Russian"), 0), 0);
  }
  EXPECT_EQ(log.Count("\"Coin\""), 1);
  EXPECT_EQ(log.Count("\"Language\""), 1);
  // Reading a key as its own kind says nothing.
  EXPECT_EQ(reader.AsInt("DailyCount", std::int64_t{3}, 0), 3);
  EXPECT_EQ(reader.AsFloat("Sound", -1.0, 0.0f), -1.0f);
  // Counts cannot be negative, so a zero sum means neither key was logged.
  EXPECT_EQ(log.Count("\"DailyCount\"") + log.Count("\"Sound\""), 0);
}

}  // namespace
}  // namespace bf
