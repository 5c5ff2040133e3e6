/*
 * Computes SHA-256 digests in one OpenSSL call and can write the digest of a text as hex.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

namespace bf {

std::optional<Sha256Digest> Sha256(std::span<const std::uint8_t> bytes) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    return std::nullopt;
  }
  return digest;
}

std::string Sha256Hex(std::string_view text) {
  const auto digest = Sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!digest) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest->size() * 2);
  // The high half of each byte goes first and zeros are kept, so 0x0a becomes "0a".
  for (const std::uint8_t byte : *digest) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0f];
  }
  return out;
}

}  // namespace bf
