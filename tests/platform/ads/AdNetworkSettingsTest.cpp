/*
 * Checks how the advert settings are read from JSON: the shipped file, single values that need
 * mending, and a file that is missing or damaged. Each test starts a LogCapture before it reads,
 * so the number of logged lines shows whether the reader complained. Load finds the file through
 * Resources, while FromJson takes JSON that is already parsed. Where defaults are expected, they
 * are taken from a freshly built settings object, so changing a default does not break these
 * tests.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/core/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

TEST(AdNetworkSettings, ShippedFileReadsWithoutComplaintAndIsPlayable) {
  test::LogCapture log;
  const AdNetworkSettings s = AdNetworkSettings::Load(Resources());
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  ASSERT_EQ(s.sources.size(), 3u);
  for (AdFormat f : {AdFormat::AppOpen, AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    const AdFormatSettings& format = s.For(f);
    EXPECT_GT(format.fillRate, 0.5f) << AdFormatName(f);
    EXPECT_GT(format.revenueMax, 0.0) << AdFormatName(f);
    EXPECT_LE(format.loadSecondsMax, 5.0f) << AdFormatName(f) << ": the boot waits for the first load";
  }
  EXPECT_GT(s.rewarded.showSeconds, s.interstitial.showSeconds);
  EXPECT_EQ(s.rewarded.closeAfterSeconds, 0.0f) << "a rewarded advert can always be given up";
}

TEST(AdNetworkSettings, ValuesOutOfRangeAreMendedWithALine) {
  using Read = const AdNetworkSettings&;
  // One JSON fragment, a check on the settings read from it, and the number of log lines expected.
  // A count of 0 marks input that is accepted silently, even if it is rearranged.
  struct Case {
    const char* json;
    std::function<void(Read)> check;
    int lines;
  } cases[] = {
      {R"({"interstitial": {"fillRate": 1.5}})", [](Read s) { EXPECT_EQ(s.interstitial.fillRate, 1.0f); }, 1},
      {R"({"rewarded": {"loadSeconds": [3, 1]}})",
       [](Read s) {
         // A reversed pair is put in order: [3, 1] reads as 1 to 3, without a line.
         EXPECT_EQ(s.rewarded.loadSecondsMin, 1.0f);
         EXPECT_EQ(s.rewarded.loadSecondsMax, 3.0f);
       },
       0},
      {R"({"banner": {"loadSeconds": 2}})",
       [](Read s) {
         // A single number serves as both ends of the range, so 2 reads as 2 to 2.
         EXPECT_EQ(s.banner.loadSecondsMin, 2.0f);
         EXPECT_EQ(s.banner.loadSecondsMax, 2.0f);
       },
       0},
      {R"({"appOpen": {"loadSeconds": [-1, 2]}})", [](Read s) { EXPECT_EQ(s.appOpen.loadSecondsMin, 0.0f); }, 1},
      {R"({"interstitial": {"showSeconds": 0}})", [](Read s) { EXPECT_GT(s.interstitial.showSeconds, 0.0f); }, 1},
      {R"({"interstitial": {"showSeconds": 5, "closeAfterSeconds": 9}})",
       [](Read s) { EXPECT_EQ(s.interstitial.closeAfterSeconds, 5.0f); }, 1},
      {R"({"rewarded": {"fillRate": "high"}})",
       [](Read s) { EXPECT_EQ(s.rewarded.fillRate, AdFormatSettings{}.fillRate); }, 1},
      {R"({"sources": []})", [](Read s) { EXPECT_EQ(s.sources, AdNetworkSettings{}.sources); }, 1},
      {R"({"online": "yes", "consent": {"region": true, "country": "FR"}})",
       [](Read s) {
         // "yes" is not a boolean, so `online` stays true at the cost of one line, and the consent
         // values beside it are still read.
         EXPECT_TRUE(s.online);
         EXPECT_TRUE(s.consentRegion);
         EXPECT_EQ(s.countryCode, "FR");
       },
       1},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the counts from adding up.
    test::LogCapture log;
    const AdNetworkSettings s = AdNetworkSettings::FromJson(nlohmann::json::parse(c.json));
    c.check(s);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines) << c.json;
  }
}

TEST(AdNetworkSettings, MissingOrDamagedFileGivesTheDefaultsAndOneLine) {
  // The null pointer stands for no file at all, the second text does not parse, and the third is
  // valid JSON but an array where an object is needed. Each must cost exactly one line.
  for (const char* text : {static_cast<const char*>(nullptr), "{ not json", "[1, 2]"}) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Settings");
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before Load reads it.
    if (text) std::ofstream(dir / "Settings" / "adnetwork.json") << text;
    test::LogCapture log;
    const AdNetworkSettings s = AdNetworkSettings::Load(Resources(dir.path()));
    EXPECT_EQ(s.sources, AdNetworkSettings{}.sources);
    EXPECT_EQ(s.interstitial.fillRate, AdFormatSettings{}.fillRate);
    EXPECT_EQ(log.Lines().size(), 1u) << (text ? text : "no file");
  }
}

}  // namespace
}  // namespace bf
