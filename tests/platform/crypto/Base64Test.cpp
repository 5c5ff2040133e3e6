/*
 * Checks Base64 in both directions on short inputs, and that decoding ignores white space but
 * refuses malformed text.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bf {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
  struct Case {
    Bytes bytes;
    const char* text;
  };
  // One, two and three bytes need two, one and no padding signs. The four-byte case also brings in
  // '/' and '+'.
  for (const Case& c : {Case{{}, ""}, Case{{'f'}, "Zg=="}, Case{{'f', 'o'}, "Zm8="}, Case{{'f', 'o', 'o'}, "Zm9v"},
                        Case{{0x00, 0xff, 0xfe, 0x80}, "AP/+gA=="}}) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    const auto decoded = Base64Decode(c.text);
    ASSERT_TRUE(decoded) << c.text;
    EXPECT_EQ(*decoded, c.bytes) << c.text;
  }
}

TEST(Base64, SkipsWhiteSpaceAndRejectsMalformedText) {
  // White space may stand before, between and after the groups; "Zm9v" gives foo and "Zg==" gives
  // f.
  const auto spaced = Base64Decode(" Zm9v\r\nZg==\n");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(*spaced, (Bytes{'f', 'o', 'o', 'f'}));
  for (const char* bad : {"Zm9", "Zm9!", "Zg=a", "Z===", "====", "Zm\x80v"}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

}  // namespace
}  // namespace bf
