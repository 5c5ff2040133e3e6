/*
 * Checks that an install id is made once, kept in the data folder and replaced when its file is
 * damaged. IdIn builds a new world for each lookup, so an id that comes back the same must have
 * been read from the folder.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/WholeFile.h"
#include "services/InstallId.h"
#include "support/TempDir.h"

namespace bf {
namespace {

std::string IdIn(const test::TempDir& folder) {
  World world;
  world.SetService(std::make_unique<DataFolder>(folder.path()));
  return InstallId::Of(world);
}

TEST(InstallId, MadeOnceAndKeptAcrossLaunches) {
  test::TempDir folder;
  const std::string first = IdIn(folder);
  EXPECT_TRUE(InstallId::IsWellFormed(first)) << first;
  EXPECT_EQ(IdIn(folder), first);
  test::TempDir other;
  EXPECT_NE(IdIn(other), first);  // another install, another id
}

TEST(InstallId, DamagedFileGetsANewId) {
  // The third text has the right digits in capitals, and the fourth is only sixteen digits long.
  for (const char* damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
    test::TempDir folder;
    std::string why;
    ASSERT_TRUE(WriteWholeFile(folder / InstallId::kFileName, damaged, why));
    const std::string id = IdIn(folder);
    EXPECT_TRUE(InstallId::IsWellFormed(id)) << damaged;
    // The second lookup shows that the new id was written over the damaged one.
    EXPECT_EQ(IdIn(folder), id) << damaged;
  }
}

TEST(InstallId, WithoutADataFolderTheIdLastsTheLaunch) {
  World world;
  const std::string id = InstallId::Of(world);
  EXPECT_TRUE(InstallId::IsWellFormed(id));
  EXPECT_EQ(InstallId::Of(world), id);
}

}  // namespace
}  // namespace bf
