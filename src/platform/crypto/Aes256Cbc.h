#pragma once
// AES with a 256-bit key in CBC mode, PKCS#7 padding (OpenSSL).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bf {

using AesKey = std::array<std::uint8_t, 32>;
using AesInitVector = std::array<std::uint8_t, 16>;

// The bytes, or the crypto library's reason for failing (a damaged or
// truncated cipher text, a wrong key that spoils the padding).
struct AesResult {
  std::vector<std::uint8_t> bytes;
  std::string error;
  bool ok() const { return error.empty(); }
};

AesResult Aes256CbcEncrypt(const AesKey& key, const AesInitVector& iv, std::span<const std::uint8_t> plain);
AesResult Aes256CbcDecrypt(const AesKey& key, const AesInitVector& iv, std::span<const std::uint8_t> cipher);

}  // namespace bf
