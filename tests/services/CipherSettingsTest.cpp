/*
 * Checks how the pass phrase and the initialisation vector are read from settings, and that bad
 * values yield nothing but one log line naming the faulty key.
 */
#include "services/CipherSettings.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "support/LogCapture.h"

namespace bf::Pravak::Tolvane {
namespace {

TEST(CipherSettings, ShippedSettingsHoldAPassPhraseAndAVectorOfTheirLengths) {
  World world;
  const auto settings = CipherSettings::Of(world);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->passPhrase.size(), 9u);
  EXPECT_NE(settings->initVectorBytes, AesInitVector{});
}

TEST(CipherSettings, UnusableValuesGiveNoneAndALineWithoutTheValue) {
  struct Case {
    const char* json;
    const char* key;
  };
  // The last two vectors both have 15 characters, but é takes two bytes in UTF-8, so the final one
  // is 16 bytes long. A check on byte length alone would accept it; it is refused because its text
  // is not plain ASCII.
  for (const Case& c : {Case{R"({})", "passPhrase"},
                        Case{R"({"passPhrase": "", "initVector": "0123456789abcdef"})", "passPhrase"},
                        Case{R"({"passPhrase": "secret#99", "initVector": 7})", "initVector"},
                        Case{R"({"passPhrase": "secret#99", "initVector": "0123456789abcde"})", "initVector"},
                        Case{R"({"passPhrase": "secret#99", "initVector": "0123456789abcdé"})", "initVector"}}) {
    test::LogCapture log;
    EXPECT_FALSE(CipherSettings::Read(nlohmann::json::parse(c.json))) << c.json;
    ASSERT_EQ(log.Lines().size(), 1u) << c.json;
    EXPECT_EQ(log.Count(c.key), 1) << c.json;
    EXPECT_EQ(log.Count("secret#99"), 0) << "never log the pass phrase";
    EXPECT_EQ(log.Count("0123456789"), 0) << "never log the vector";
  }
}

TEST(CipherSettings, VectorBytesAreTheTextsAsciiBytes) {
  const auto settings =
      CipherSettings::Read(nlohmann::json::parse(R"({"passPhrase": "secret#99", "initVector": "ABCDEFGHIJKLMNOP"})"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->passPhrase, "secret#99");
  // Sixteen letters fill bytes 0 to 15 one for one, with no hex decoding or hashing between text
  // and vector.
  EXPECT_EQ(settings->initVectorBytes[0], 'A');
  EXPECT_EQ(settings->initVectorBytes[15], 'P');
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
