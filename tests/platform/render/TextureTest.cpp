/*
 * Writes PNG files into a temporary folder, makes that folder the world's resource root, and loads
 * them by path without the extension. Covers the pixels surviving the trip, repeated loads sharing
 * one texture, and failures giving a null pointer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/World.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

TEST(TextureTest, PngRoundTripsAndLoadsOncePerPath) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "UI");
  PngImage image{3, 2, {}};
  // Red climbs from 0 to 200 in steps of 40, so swapped rows or columns would show up in the
  // comparison.
  for (int i = 0; i < 6; ++i) image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 40), 7, 200, 255});
  ASSERT_TRUE(WritePng(dir / "UI/pic.png", image));

  World world(WorldOptions{1u, dir.path().string()});
  TextureLibrary& library = TextureLibrary::Of(world);
  const Texture* t = library.Load("UI/pic");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 3);
  EXPECT_EQ(t->height, 2);
  EXPECT_EQ(t->rgba, image.rgba);
  // The same pointer comes back, so callers may compare textures by address.
  EXPECT_EQ(library.Load("UI/pic"), t);
  EXPECT_NE(t->serial, 0u);

  auto* sprite = world.CreateGameObject("s")->AddComponent<SpriteRenderer>();
  sprite->texture = "UI/pic";
  sprite->SetNativeSize();
  // One pixel becomes one unit of size here.
  EXPECT_EQ(sprite->size, Vec2(3, 2));
}

TEST(TextureTest, DamagedOrMissingPngGivesNone) {
  test::TempDir dir;
  std::ofstream(dir / "bad.png") << "not a png";
  World world(WorldOptions{1u, dir.path().string()});
  EXPECT_EQ(TextureLibrary::Of(world).Load("bad"), nullptr);
  EXPECT_EQ(TextureLibrary::Of(world).Load("missing"), nullptr);
  EXPECT_EQ(TextureLibrary::Of(world).Load("../escape"), nullptr);
  // A 2 by 2 picture needs 16 bytes and has 3; the writer must refuse it instead of reading past
  // the end.
  EXPECT_FALSE(WritePng(dir / "x.png", PngImage{2, 2, {1, 2, 3}})) << "pixel count does not match the size";
}

}  // namespace
}  // namespace bf
