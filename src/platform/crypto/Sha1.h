#pragma once
// SHA-1 digests (OpenSSL). Only old file formats need it; nothing new should.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace bf {

using Sha1Digest = std::array<std::uint8_t, 20>;

// None only when the crypto library cannot compute SHA-1 at all.
std::optional<Sha1Digest> Sha1(std::span<const std::uint8_t> bytes);

}  // namespace bf
