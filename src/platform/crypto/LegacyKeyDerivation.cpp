/*
 * Stretches a pass phrase into a key of the asked length by repeated SHA-1. One loop hashes the
 * phrase into a base, and a second hashes that base block by block until the key is full.
 */
#include "platform/crypto/LegacyKeyDerivation.h"

#include <algorithm>
#include <string>

#include "platform/crypto/Sha1.h"

namespace bf {

std::optional<std::vector<std::uint8_t>> DeriveLegacyKey(std::span<const std::uint8_t> passPhrase,
                                                         std::size_t length, int iterations) {
  // The input of the last round: the pass phrase hashed iterations - 1 times.
  std::vector<std::uint8_t> base(passPhrase.begin(), passPhrase.end());
  // Starts at 1 because the block loop does the last round; with one iteration the base is the
  // pass phrase itself.
  for (int round = 1; round < iterations; ++round) {
    const auto digest = Sha1(base);
    if (!digest) return std::nullopt;
    base.assign(digest->begin(), digest->end());
  }
  std::vector<std::uint8_t> key;
  std::vector<std::uint8_t> block = base;
  for (int counter = 0; key.size() < length; ++counter) {
    if (counter > 0) {
      const std::string prefix = std::to_string(counter);
      block.assign(prefix.begin(), prefix.end());
      block.insert(block.end(), base.begin(), base.end());
    }
    const auto digest = Sha1(block);
    if (!digest) return std::nullopt;
    // Takes only what is still needed: a 32-byte key uses 20 bytes of the first digest and 12 of
    // the second.
    key.insert(key.end(), digest->begin(), digest->begin() + std::min(digest->size(), length - key.size()));
  }
  return key;
}

}  // namespace bf
