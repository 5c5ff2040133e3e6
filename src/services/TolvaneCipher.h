#pragma once
// The string cipher of the game's small text files: AES-256-CBC with PKCS#7
// padding, the key derived from a pass phrase by an old PBKDF1-style function
// (SHA-1, 100 rounds, no salt), the cipher text carried as Base64.
//
// This is obfuscation, not protection: the key derivation is weak and the
// pass phrase and vector ship with the game. It keeps casual eyes off a file
// and keeps the file format; never use it for anything secret.
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"

namespace bf::Pravak::Tolvane {

// The text, or why it could not be made (the crypto library's error for a
// damaged cipher text, or a text that is not UTF-8).
struct CipherResult {
  std::string text;
  std::string error;
  bool ok() const { return error.empty(); }
};

// UTF-8 plain text in, Base64 cipher text out.
CipherResult Encrypt(std::string_view plainText, std::string_view passPhrase, const AesInitVector& initVectorBytes);
// Base64 cipher text in, UTF-8 plain text out.
CipherResult Decrypt(std::string_view cipherText, std::string_view passPhrase, const AesInitVector& initVectorBytes);

}  // namespace bf::Pravak::Tolvane
