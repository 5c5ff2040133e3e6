/*
 * Compares GetDataResource and LoadString over a small asset folder on disk: both return nothing
 * for missing or non-text resources, but they differ on an empty file.
 */
#include "services/TolvaneResources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Resources.h"
#include "support/TempDir.h"

namespace bf::Pravak::Tolvane {
namespace {

TEST(TolvaneResources, TextOnlyFromResourcesThatAreText) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "Data");
  std::ofstream(dir / "Data" / "deals.json") << "[1, 2]";
  std::ofstream(dir / "Data" / "empty.txt");
  // The bytes FF and FE never occur in UTF-8, so this content cannot pass as text.
  std::ofstream(dir / "Data" / "picture.png", std::ios::binary) << "\x89PNG\r\n\x1a\n\xff\xfe";
  const Resources resources(dir.path());

  struct Case {
    const char* path;
    std::optional<std::string> data, loaded;
  };
  // For the empty file one call returns an empty string and the other no value, so callers of
  // LoadString cannot tell it from a missing file.
  for (const Case& c : {Case{"Data/deals", "[1, 2]", "[1, 2]"}, Case{"Data/empty", "", std::nullopt},
                        Case{"Data/picture.png", std::nullopt, std::nullopt},
                        Case{"Data/missing", std::nullopt, std::nullopt}}) {
    EXPECT_EQ(GetDataResource(resources, c.path), c.data) << c.path;
    EXPECT_EQ(LoadString(resources, c.path), c.loaded) << c.path;
  }
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
