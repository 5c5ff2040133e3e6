/*
 * Computes a SHA-1 digest in one OpenSSL call; a failed call or an unexpected length gives none.
 */
#include "platform/crypto/Sha1.h"

#include <openssl/evp.h>

namespace bf {

std::optional<Sha1Digest> Sha1(std::span<const std::uint8_t> bytes) {
  Sha1Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
      length != digest.size()) {
    return std::nullopt;
  }
  return digest;
}

}  // namespace bf
