/*
 * Derives keys from fixed passwords and compares them, as hex text, with known results. The
 * lengths asked for differ, so the tests cover a key cut from the digests as well as one long
 * enough to need two-digit counters.
 */
#include "platform/crypto/LegacyKeyDerivation.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace bf {
namespace {

// Writes two digits for each byte, so byte n starts at character 2n.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  for (std::uint8_t b : bytes) out += fmt::format("{:02x}", b);
  return out;
}

// Only views the text and copies nothing, so the text must outlive the span; the string literals
// passed here do.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Expected keys computed independently (hashlib) from the description of the
// derivation.
TEST(LegacyKeyDerivation, MatchesKnownKeys) {
  const auto key32 = DeriveLegacyKey(Bytes("Pass#word"), 32, 100);
  ASSERT_TRUE(key32);
  EXPECT_EQ(Hex(*key32), "784e859b75d556da58fd08bc5e903305efa50d479e81328eba0715c1c1320504");

  // A longer key starts with the same 32 bytes as the shorter one; the length only decides how far
  // the output runs.
  const auto key64 = DeriveLegacyKey(Bytes("Pass#word"), 64, 100);
  ASSERT_TRUE(key64);
  EXPECT_EQ(Hex(*key64),
            "784e859b75d556da58fd08bc5e903305efa50d479e81328eba0715c1c132050443e5239f2e18aebc57b390dd5f6c9576ae3b0991"
            "26f3d734a8a498ec01bd8b00");
}

TEST(LegacyKeyDerivation, CountersPastNineAreWrittenInFull) {
  // 250 bytes take thirteen digests; bytes 200 on come from the counters 10, 11 and 12.
  const auto key = DeriveLegacyKey(Bytes("abc"), 250, 2);
  ASSERT_TRUE(key);
  ASSERT_EQ(key->size(), 250u);
  EXPECT_EQ(Hex(*key).substr(0, 40), "0d3ced9bec10a777aec23ccc353a8c08a633045e") << "SHA-1 of SHA-1 of abc";
  // 400 characters skip 200 bytes, which is ten digests of 20. The remaining 50 bytes are two
  // whole digests and half of the thirteenth.
  EXPECT_EQ(Hex(*key).substr(400),
            "c851d6ff4dfd79ed632b5620cf2955e5c6221c685cf0f54f1f2478f78f7a09560e3d344463a79524e3f7703047c05103995f");
}

}  // namespace
}  // namespace bf
