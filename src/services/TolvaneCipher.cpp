/*
 * Enciphers and deciphers short texts; both directions derive the key from the pass phrase through
 * KeyFrom on each call, so nothing is kept between calls. Text written by Encrypt comes back from
 * Decrypt only with the same pass phrase and vector. Each step that fails ends the call with a
 * reason and an empty text.
 */
#include "services/TolvaneCipher.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/Utf8.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LegacyKeyDerivation.h"

namespace bf::Pravak::Tolvane {

namespace {

constexpr int kKeyDerivationRounds = 100;

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::optional<AesKey> KeyFrom(std::string_view passPhrase) {
  const auto derived = DeriveLegacyKey(BytesOf(passPhrase), AesKey{}.size(), kKeyDerivationRounds);
  if (!derived) return std::nullopt;
  AesKey key{};
  std::copy(derived->begin(), derived->end(), key.begin());
  return key;
}

CipherResult Failure(std::string error) { return {{}, std::move(error)}; }

}  // namespace

CipherResult Encrypt(std::string_view plainText, std::string_view passPhrase, const AesInitVector& initVectorBytes) {
  // Refused up front because Decrypt rejects anything that is not UTF-8, so such a text could
  // never be read back.
  if (!IsValidUtf8(plainText)) return Failure("the plain text is not UTF-8");
  const auto key = KeyFrom(passPhrase);
  if (!key) return Failure("SHA-1 is unavailable");
  const AesResult sealed = Aes256CbcEncrypt(*key, initVectorBytes, BytesOf(plainText));
  if (!sealed.ok()) return Failure(sealed.error);
  // Padding always adds 1 to 16 bytes: 5 bytes of text become 16 and then 24 Base64 characters,
  // and 16 bytes become 32 and then 44.
  return {Base64Encode(sealed.bytes), {}};
}

CipherResult Decrypt(std::string_view cipherText, std::string_view passPhrase, const AesInitVector& initVectorBytes) {
  const auto bytes = Base64Decode(cipherText);
  if (!bytes) return Failure("the cipher text is not Base64");
  const auto key = KeyFrom(passPhrase);
  if (!key) return Failure("SHA-1 is unavailable");
  const AesResult opened = Aes256CbcDecrypt(*key, initVectorBytes, *bytes);
  if (!opened.ok()) return Failure(opened.error);
  std::string text(opened.bytes.begin(), opened.bytes.end());
  // A wrong pass phrase passes the padding check about once in 256 tries.
  if (!IsValidUtf8(text)) return Failure("the decrypted text is not UTF-8");
  return {std::move(text), {}};
}

}  // namespace bf::Pravak::Tolvane
