/*
 * Exercises text handling from bytes to blocks: decoding UTF-8, measuring a line, breaking text
 * into lines and measuring the result. The expected limits are derived from the font's own widths,
 * so the tests hold for whichever face the shared default font has.
 */
#include <gtest/gtest.h>

#include "platform/render/Font.h"

namespace bf {
namespace {

TEST(FontTest, DecodesUtf8AndReplacesBadBytes) {
  // The literal is split before b because a hex escape would otherwise swallow it as another
  // digit. The last byte opens a two-byte sequence that never finishes and must still yield one
  // replacement.
  const std::string text = "aЖ€\xF0\x9F\x98\x80\xFF" "b\xD0";
  std::vector<std::uint32_t> cps;
  // The loop has no step of its own: NextCodepoint moves i forward, past bad bytes too, or this
  // would never end.
  for (std::size_t i = 0; i < text.size();) cps.push_back(NextCodepoint(text, i));
  EXPECT_EQ(cps, (std::vector<std::uint32_t>{'a', 0x416, 0x20AC, 0x1F600, 0xFFFD, 'b', 0xFFFD}));
}

TEST(FontTest, WidthScalesWithSizeAndCyrillicHasWidth) {
  Font& font = Font::Default();
  const float w10 = font.LineWidth("Привет, world", 10.0f);
  EXPECT_GT(w10, 0.0f);
  EXPECT_NEAR(font.LineWidth("Привет, world", 20.0f), 2.0f * w10, 1e-3f);
  // Without a loaded font W and i may be equally wide, so the factor drops just below one.
  EXPECT_GT(font.LineWidth("WWW", 10.0f), font.LineWidth("iii", 10.0f) * (font.loaded() ? 1.5f : 0.99f));
  EXPECT_GT(font.LineHeight(10.0f), 10.0f * 0.9f);
}

TEST(FontTest, BreaksAtNewlinesAndWrapsAtSpaces) {
  Font& font = Font::Default();
  const float size = 10.0f;
  const float twoWords = font.LineWidth("один два", size);
  struct Case {
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\ntwo", 0.0f, {"one", "two"}},
      {"один два три", twoWords + 0.1f, {"один два", "три"}},
      {"один два три", 0.0f, {"один два три"}},
      {"", 50.0f, {""}},
      {"a\n\nb", 0.0f, {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(font.BreakLines(c.text, size, c.maxWidth), c.lines) << c.text;
  // A word wider than the line is split between characters, never lost.
  const auto lines = font.BreakLines("WWWWWWWWWW", size, font.LineWidth("WWW", size) + 0.1f);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(font.LineWidth(l, size), font.LineWidth("WWW", size) + 0.1f);
    joined += l;
  }
  EXPECT_EQ(joined, "WWWWWWWWWW");
  // Three letters fit on a line, so ten split as 3 + 3 + 3 + 1.
  EXPECT_EQ(lines.size(), 4u);
}

TEST(FontTest, MeasuresTheWrappedBlock) {
  Font& font = Font::Default();
  const Vec2 one = font.Measure("Hello", 12.0f);
  const Vec2 two = font.Measure("Hello\nHello, world", 12.0f);
  EXPECT_FLOAT_EQ(two.y, 2.0f * one.y);
  EXPECT_FLOAT_EQ(two.x, font.LineWidth("Hello, world", 12.0f));
}

}  // namespace
}  // namespace bf
