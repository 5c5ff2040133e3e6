/*
 * Writes small pictures to a temporary folder, reads the raw bytes back and passes them to
 * DecodeImage with a size limit. The decoder gets nothing but bytes, so the format has to be
 * recognised from the content. Refusals come back as an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/WholeFile.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/JpegFile.h"
#include "platform/render/PngFile.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// A failed read is reported here without stopping the test; the caller then goes on with an empty
// vector.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  EXPECT_TRUE(text) << file;
  return text ? std::vector<std::uint8_t>(text->begin(), text->end()) : std::vector<std::uint8_t>{};
}

// Appends four bytes per pixel, fully opaque, so the buffer matches the size that WritePng checks.
PngImage Orange(int width, int height) {
  PngImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {242, 154, 46, 255});
  return image;
}

TEST(ImageDecode, PngAndJpegDecodeToTheirSize) {
  test::TempDir dir;
  const PngImage orange = Orange(40, 30);
  ASSERT_TRUE(WritePng(dir / "a.png", orange));
  ASSERT_TRUE(WriteJpeg(dir / "a.jpg", orange.width, orange.height, orange.rgba));
  for (const char* name : {"a.png", "a.jpg"}) {
    const auto image = DecodeImage(Bytes(dir / name), 64);
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, 40) << name;
    EXPECT_EQ(image->height, 30) << name;
    ASSERT_EQ(image->rgba.size(), 40u * 30u * 4u) << name;
    // JPEG is lossy, so the red channel may drift a little from 242.
    EXPECT_NEAR(image->rgba[0], 242, 8) << name;
  }
}

TEST(ImageDecode, RefusesLargeDamagedAndForeignBytes) {
  test::TempDir dir;
  ASSERT_TRUE(WritePng(dir / "wide.png", Orange(65, 2)));
  EXPECT_FALSE(DecodeImage(Bytes(dir / "wide.png"), 64)) << "one pixel wider than allowed";
  // The limit is inclusive: 65 pixels pass at 65 and fail at 64.
  EXPECT_TRUE(DecodeImage(Bytes(dir / "wide.png"), 65));
  std::vector<std::uint8_t> cut = Bytes(dir / "wide.png");
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(DecodeImage(cut, 64)) << "half a file";
  const std::string page = "<html>not a picture</html>";
  // The bytes are whole and few, but match no picture format.
  EXPECT_FALSE(DecodeImage(std::vector<std::uint8_t>(page.begin(), page.end()), 64));
  EXPECT_FALSE(DecodeImage({}, 64));
}

}  // namespace
}  // namespace bf
