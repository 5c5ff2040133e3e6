/*
 * Pins down which JSON values are accepted as an int, a mask, a float, a bool or a string, and how
 * the errors for the others read. Read turns either a value or a ContentError into one string, so
 * that successes and failures share the tables ExpectCases walks. Later tests read members by key,
 * where the key is put in front of the error, and parse whole documents, where a refusal returns
 * false and is logged.
 */
#include "platform/core/ContentJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/LogCapture.h"

namespace bf {
namespace {

using nlohmann::json;

// Reads `text` as a T; the value, or "error: <message>".
template <class T>
std::string Read(const std::string& text) {
  try {
    const T value = ContentValue<T>(json::parse(text));
    // std::to_string takes no strings, so the branch has to be chosen at compile time for
    // Read<std::string> to build.
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else {
      return std::to_string(value);
    }
  } catch (const ContentError& e) {
    return std::string("error: ") + e.what();
  }
}

struct Case {
  const char* text;
  std::string expected;  // the value as std::to_string writes it, or the start of the error
};

void ExpectCases(const std::vector<Case>& cases, std::string (*read)(const std::string&)) {
  for (const Case& c : cases) {
    const std::string got = read(c.text);
    // Only the start is compared, so 0.5 matches the 0.500000 that std::to_string writes, and an
    // error may be given without its tail.
    EXPECT_EQ(got.substr(0, c.expected.size()), c.expected) << c.text << " read as " << got;
  }
}

TEST(ContentJson, IntegersAreReadAsIntegersAndOnlyWhenTheyFit) {
  // The value decides, not its spelling: 4.0 passes as 4 while 2.5 is refused. 2147483648 is one
  // above the largest int.
  ExpectCases({{"3", "3"},
               {"-2147483648", "-2147483648"},
               {"2147483647", "2147483647"},
               {"4.0", "4"},
               {"2147483648", "error: 2147483648 does not fit an int"},
               {"1e10", "error: 10000000000.0 does not fit an int"},
               {"1e39", "error: 1e+39 does not fit an int"},
               {"2.5", "error: 2.5 is not a whole number"},
               {"\"3\"", "error: wants a whole number, got string"},
               {"true", "error: wants a whole number, got boolean"}},
              &Read<int>);
}

TEST(ContentJson, MasksAreUnsignedAndTakeTheSignedFormOfTheSameBits) {
  // A negative number stands for its 32-bit pattern, so -1 sets all bits and -2147483648 only the
  // top one. The last two cases lie one step beyond either end of the accepted range.
  ExpectCases({{"2147483648", "2147483648"},
               {"4294967295", "4294967295"},
               {"-1", "4294967295"},
               {"-2147483648", "2147483648"},
               {"32", "32"},
               {"4294967296", "error: 4294967296 does not fit a 32-bit mask"},
               {"-2147483649", "error: -2147483649 does not fit a 32-bit mask"}},
              &Read<std::uint32_t>);
}

TEST(ContentJson, FloatsMustBeFiniteAndFitAFloat) {
  // No float is exactly 3e38, so only its leading digits are compared. 1e39 is above the largest
  // float, about 3.4e38.
  ExpectCases({{"0.5", "0.5"},
               {"-12", "-12"},
               {"3e38", "300000000"},
               {"1e39", "error: 1e+39 is out of range for a float"},
               {"-1e39", "error: -1e+39 is out of range for a float"},
               {"null", "error: wants a number, got null"},
               {"[1]", "error: wants a number, got array"}},
              &Read<float>);
  EXPECT_DOUBLE_EQ(ContentValue<double>(json::parse("1e39")), 1e39) << "a double holds what a float cannot";
}

TEST(ContentJson, BooleansTakeNumbersAndStringsTakeOnlyStrings) {
  ExpectCases({{"true", "1"}, {"0", "0"}, {"2", "1"}, {"\"yes\"", "error: wants a number, got string"}}, &Read<bool>);
  ExpectCases({{"\"Saw\"", "Saw"}, {"5", "error: wants a string, got number"}, {"{}", "error: wants a string, got object"}},
              &Read<std::string>);
}

TEST(ContentJson, AMemberErrorNamesTheKeyAndLeavesTheValue) {
  const json spring = json::parse(R"({"spring": 100, "damper": "soft"})");
  float stiffness = 0.0f, damper = 3.0f, missing = 7.0f;
  ReadContentMember(spring, "spring", stiffness);
  ReadContentMember(spring, "target", missing);
  EXPECT_FLOAT_EQ(stiffness, 100.0f);
  EXPECT_FLOAT_EQ(missing, 7.0f) << "an absent key leaves the value";
  try {
    ReadContentMember(spring, "damper", damper);
    // Reached only if nothing was thrown; without it a missing error would go unnoticed in the
    // catch below.
    ADD_FAILURE() << "a string damper was read";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "damper: wants a number, got string");
  }
  EXPECT_FLOAT_EQ(damper, 3.0f);
}

std::string Nested(int depth, const std::string& inner = "0") {
  // Wraps inner in depth pairs of brackets: a depth of 2 around 0 gives [[0]].
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ContentJson, NestingDeeperThanTheLimitIsRefusedWithALine) {
  test::LogCapture log;
  // The limit itself is still allowed and logs nothing; one level more is refused.
  EXPECT_TRUE(ParseContentJson(Nested(kMaxContentDepth), "Level/Deep"));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_FALSE(ParseContentJson(Nested(kMaxContentDepth + 1), "Level/Deeper"));
  EXPECT_FALSE(ParseContentJson(Nested(20000), "Level/Deepest"));
  EXPECT_EQ(log.Count("nested deeper than 256 levels"), 2);
  EXPECT_EQ(log.Count("Level/Deepest"), 1);
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(ParseContentJson(Nested(2, "\"" + std::string(1000, '[') + "\\\"{\""), "Level/Text"));
  EXPECT_FALSE(ParseContentJson("{ not json", "Level/Broken"));
  EXPECT_EQ(log.Count("Level/Broken: not valid JSON"), 1);
}

}  // namespace
}  // namespace bf
