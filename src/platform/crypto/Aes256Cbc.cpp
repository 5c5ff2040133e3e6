/*
 * Encrypts and decrypts whole buffers with AES-256 in CBC mode through OpenSSL's EVP calls. Both
 * public functions go through Run, where the direction changes only one flag and one fallback
 * message. A failure comes back as text in the result, without bytes.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace bf {

namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The library's first queued reason, or `fallback` when it queued none.
std::string LibraryError(const char* fallback) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return fallback;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

AesResult Run(bool encrypt, const AesKey& key, const AesInitVector& iv, std::span<const std::uint8_t> input) {
  // Drops errors left by earlier library calls on this thread, since LibraryError reports the
  // oldest one queued.
  ERR_clear_error();
  Context context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                    encrypt ? 1 : 0) != 1) {
    return {{}, LibraryError("cannot set up AES-256-CBC")};
  }
  // Padding can add one whole block.
  std::vector<std::uint8_t> out(input.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return {{}, LibraryError("AES-256-CBC failed")};
  }
  int last = 0;
  // Encrypting writes the padded last block here; decrypting checks the padding and strips it.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
    return {{}, LibraryError(encrypt ? "AES-256-CBC failed" : "bad cipher text")};
  }
  // Cuts the spare room: 20 plain bytes get a 36-byte buffer, 16 are written by each call, and 32
  // remain.
  out.resize(static_cast<std::size_t>(written + last));
  return {std::move(out), {}};
}

}  // namespace

AesResult Aes256CbcEncrypt(const AesKey& key, const AesInitVector& iv, std::span<const std::uint8_t> plain) {
  return Run(true, key, iv, plain);
}

AesResult Aes256CbcDecrypt(const AesKey& key, const AesInitVector& iv, std::span<const std::uint8_t> cipher) {
  return Run(false, key, iv, cipher);
}

}  // namespace bf
