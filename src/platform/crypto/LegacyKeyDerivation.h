#pragma once
// The key derivation of an old file format: PBKDF1 over SHA-1 without salt,
// stretched past one digest. Each block after the first is the SHA-1 of a
// decimal counter ("1", "2", ...) followed by the input of the last
// iteration. Far too weak to protect anything; it exists so files written
// with it still open.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bf {

// `length` bytes from `passPhrase` after `iterations` rounds (at least 1);
// none when SHA-1 is unavailable.
std::optional<std::vector<std::uint8_t>> DeriveLegacyKey(std::span<const std::uint8_t> passPhrase,
                                                         std::size_t length, int iterations);

}  // namespace bf
