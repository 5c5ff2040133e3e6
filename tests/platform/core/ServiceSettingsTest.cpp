/*
 * Loads the service settings from the default assets and from temporary folders with a missing or
 * damaged file, checking that a section always reads as an object.
 */
#include "platform/core/ServiceSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

TEST(ServiceSettings, ShippedFileIsAnObjectOfSections) {
  const ServiceSettings settings = ServiceSettings::Load(Resources());
  EXPECT_TRUE(settings.Section("clock").is_object());
}

TEST(ServiceSettings, MissingOrDamagedFileGivesEmptySectionsAndOneLine) {
  struct Case {
    const char* text;  // nullptr: no file
    int lines;
  };
  // An array at the top is valid JSON but not usable, so it logs a line; a section of the wrong
  // type just reads as empty, silently.
  for (const Case& c : {Case{nullptr, 1}, Case{"[1, 2]", 1}, Case{"{ \"clock\": 3 }", 0}}) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Settings");
    if (c.text) std::ofstream(dir / "Settings" / "services.json") << c.text;
    test::LogCapture log;
    // The Resources object is a temporary that ends with this statement, so the settings must not
    // depend on it afterwards.
    const ServiceSettings settings = ServiceSettings::Load(Resources(dir.path()));
    EXPECT_TRUE(settings.Section("clock").is_object());
    EXPECT_TRUE(settings.Section("clock").empty());
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines) << (c.text ? c.text : "no file");
  }
}

}  // namespace
}  // namespace bf
