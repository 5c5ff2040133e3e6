/*
 * Checks how textures are stored as JPEG files in a "Bonefall" folder beneath the data folder.
 * SaveTextureFile creates that folder when needed and writes a name once; a later save under the
 * same name returns false and leaves the file alone.
 */
#include "services/TolvaneTextures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/render/Texture.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf::Pravak::Tolvane {
namespace {

namespace fs = std::filesystem;

// Builds a valid 4 by 2 picture with four bytes per pixel, 32 in all. Different shades let a test
// notice if one picture replaced another.
Texture Picture(std::uint8_t shade) {
  Texture texture;
  texture.width = 4;
  texture.height = 2;
  texture.rgba.assign(4 * 2 * 4, shade);
  return texture;
}

class TolvaneTextures : public ::testing::Test {
 protected:
  TolvaneTextures() { world_.SetService(std::make_unique<DataFolder>(dir_.path())); }
  test::TempDir dir_;
  World world_;
};

TEST_F(TolvaneTextures, APictureIsStoredOnceAsJpeg) {
  const fs::path expected = dir_ / "Bonefall" / "icon_3.jpg";
  EXPECT_EQ(GetPathTextureFile(world_, "icon_3.jpg"), expected);
  EXPECT_FALSE(isExistsTextureFile(world_, "icon_3.jpg"));

  test::LogCapture log;
  EXPECT_TRUE(SaveTextureFile(world_, "icon_3.jpg", Picture(200)));
  // Both lines belong to a successful first save, and their order is fixed: the missing folder is
  // reported before the missing picture.
  EXPECT_THAT(log.Lines(), ::testing::ElementsAre("chưa có thư mục Bonefall", "Ảnh icon_3.jpg chưa có!!"));
  EXPECT_TRUE(isExistsTextureFile(world_, "icon_3.jpg"));
  const std::string stored = test::FileBytes(expected);
  ASSERT_GE(stored.size(), 3u);
  EXPECT_EQ(stored.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG file";

  EXPECT_FALSE(SaveTextureFile(world_, "icon_3.jpg", Picture(10)));
  EXPECT_EQ(log.Count("Ảnh icon_3.jpg đã có rồi!!"), 1);
  EXPECT_EQ(test::FileBytes(expected), stored) << "the first picture stays";
  EXPECT_EQ(log.Count("chưa có thư mục"), 1) << "the folder is there now";
}

TEST_F(TolvaneTextures, BadNamesAndBadPicturesAreNotStored) {
  for (const char* name : {"../up.jpg", "sub/x.jpg", ""}) {
    EXPECT_FALSE(GetPathTextureFile(world_, name)) << name;
    EXPECT_FALSE(SaveTextureFile(world_, name, Picture(1))) << name;
    EXPECT_FALSE(isExistsTextureFile(world_, name)) << name;
  }
  EXPECT_FALSE(fs::exists(dir_ / "up.jpg"));
  Texture torn = Picture(1);
  // Leaves 31 bytes where width and height call for 32, so the picture no longer matches its own
  // dimensions.
  torn.rgba.pop_back();
  EXPECT_FALSE(SaveTextureFile(world_, "torn.jpg", torn));
  EXPECT_FALSE(isExistsTextureFile(world_, "torn.jpg"));
  // This world has no DataFolder service, so even a good name and picture cannot be saved.
  World inMemory;
  EXPECT_FALSE(SaveTextureFile(inMemory, "x.jpg", Picture(1)));
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
