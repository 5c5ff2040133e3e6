#pragma once
// SHA-256 digests (OpenSSL), written as lower-case hex where a name is wanted.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bf {

using Sha256Digest = std::array<std::uint8_t, 32>;

// None only when the crypto library cannot compute SHA-256 at all.
std::optional<Sha256Digest> Sha256(std::span<const std::uint8_t> bytes);
// The digest of `text` in 64 lower-case hex digits; empty when none.
std::string Sha256Hex(std::string_view text);

}  // namespace bf
