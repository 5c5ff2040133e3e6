/*
 * Turns bytes into Base64 text and back with OpenSSL's block coder. Decoding drops white space,
 * checks the shape of what is left, decodes it and then cuts the bytes that stand for padding.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace bf {

namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Trailing '=' signs, at most two.
std::size_t PaddingOf(const std::string& compact) {
  std::size_t padding = 0;
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
  return padding;
}

// The decoder underneath accepts some malformed texts, so the shape is checked first.
bool WellFormed(const std::string& compact) {
  if (compact.size() % 4 != 0) return false;
  const std::size_t padding = PaddingOf(compact);
  // Stops before the trailing padding, so a '=' further left is refused: "A=BC" has none at its
  // end and fails at the second character.
  for (std::size_t i = 0; i + padding < compact.size(); ++i) {
    if (!InAlphabet(compact[i])) return false;
  }
  return true;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock adds: 4 bytes need 8 + 1.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  // The count leaves out that NUL, so this drops it.
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!IsAsciiSpace(c)) compact.push_back(c);
  }
  if (!WellFormed(compact)) return std::nullopt;
  // Four characters fill three bytes: "TQ==" decodes to 3, and its two padding bytes are cut
  // below.
  std::vector<std::uint8_t> bytes(compact.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                      static_cast<int>(compact.size()));
  if (decoded < 0) return std::nullopt;
  // The block decoder turns padding into zero bytes; they are not data.
  bytes.resize(static_cast<std::size_t>(decoded) - PaddingOf(compact));
  return bytes;
}

}  // namespace bf
