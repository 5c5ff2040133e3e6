/*
 * Tests text encryption with a pass phrase and an AES initialisation vector, where the cipher text
 * travels as Base64. Encrypt and Decrypt report failure in their result, with an error text and an
 * empty output. Using the same vector throughout makes the output repeatable, which the
 * comparisons between cipher texts depend on.
 */
#include "services/TolvaneCipher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"

namespace bf::Pravak::Tolvane {
namespace {

// The array size of 17 admits only literals of 16 characters plus the terminator, so a vector of
// the wrong length does not compile. The copy stops at 16 and leaves the terminator out.
AesInitVector Vector(const char (&text)[17]) {
  AesInitVector iv{};
  std::copy(text, text + 16, iv.begin());
  return iv;
}

const AesInitVector kVector = Vector("0123456789abcdef");
constexpr const char* kPass = "Pass#word";

TEST(TolvaneCipher, RoundTripKeepsAnyText) {
  // The lengths matter as well as the scripts: empty, one byte, exactly one AES block, and 1000
  // bytes. The last becomes 1344 Base64 characters, long enough for an encoder that wraps its
  // lines to be caught by the newline check.
  for (const std::string& plain :
       {std::string(), std::string("a"), std::string("sixteen bytes!!!"), std::string("Lỗi rồi bạn ê!"),
        std::string("Привет, мир"), std::string("\xF0\x9F\x92\x80 bones"), std::string(1000, 'x')}) {
    const CipherResult sealed = Encrypt(plain, kPass, kVector);
    ASSERT_TRUE(sealed.ok()) << sealed.error;
    EXPECT_NE(sealed.text, plain);
    EXPECT_EQ(sealed.text.find('\n'), std::string::npos) << "one line";
    const CipherResult opened = Decrypt(sealed.text, kPass, kVector);
    ASSERT_TRUE(opened.ok()) << opened.error;
    EXPECT_EQ(opened.text, plain);
  }
}

// Computed independently: the key from hashlib, the cipher text from the openssl tool.
TEST(TolvaneCipher, MatchesAFixedVector) {
  const std::string plain = "Xin chào, Привет! ragdoll";
  // The plain text is 32 bytes in UTF-8, two full blocks. Padding adds a third, and those 48 bytes
  // make 64 Base64 characters.
  const std::string expected = "y7TSKgy3MIqvqnFFkanQl75Me6kz1SA63OccKKqfStJGa0ZxflpvjgJzjYv9uHXP";
  EXPECT_EQ(Encrypt(plain, kPass, kVector).text, expected);
  const CipherResult opened = Decrypt(expected, kPass, kVector);
  ASSERT_TRUE(opened.ok()) << opened.error;
  EXPECT_EQ(opened.text, plain);
}

TEST(TolvaneCipher, PassPhraseAndVectorBothMatter) {
  const std::string plain = "Xin chào, Привет! ragdoll";
  const std::string sealed = Encrypt(plain, kPass, kVector).text;
  // One character differs in each attempt, first in the pass phrase and then in the vector, with
  // everything else unchanged.
  EXPECT_NE(Encrypt(plain, "Pass#wore", kVector).text, sealed);
  EXPECT_NE(Encrypt(plain, kPass, Vector("0123456789abcdeg")).text, sealed);
}

TEST(TolvaneCipher, DamagedCipherTextGivesTheCipherError) {
  const std::string sealed = Encrypt("Xin chào, Привет! ragdoll", kPass, kVector).text;
  const auto bytes = Base64Decode(sealed);
  ASSERT_TRUE(bytes);
  // Sixteen bytes are one whole block, but it holds text and no padding, so the failure comes at
  // the end of decryption. Twenty bytes are not a multiple of 16 and fail on length instead.
  const std::vector<std::uint8_t> firstBlock(bytes->begin(), bytes->begin() + 16);
  const std::vector<std::uint8_t> ragged(bytes->begin(), bytes->begin() + 20);
  struct Case {
    std::string cipherText;
    std::string passPhrase;
    const char* error;
  };
  // What a wrong pass phrase leads to depends on the bytes it happens to produce, so the first
  // case belongs to exactly this text, phrase and vector.
  for (const Case& c : {Case{sealed, "Pass#wore", "bad decrypt"},
                        Case{Base64Encode(firstBlock), kPass, "bad decrypt"},
                        Case{Base64Encode(ragged), kPass, "wrong final block length"},
                        Case{"", kPass, "wrong final block length"},
                        Case{"not base64!", kPass, "not Base64"}}) {
    const CipherResult opened = Decrypt(c.cipherText, c.passPhrase, kVector);
    EXPECT_FALSE(opened.ok()) << c.cipherText;
    EXPECT_THAT(opened.error, ::testing::HasSubstr(c.error)) << c.cipherText;
    EXPECT_TRUE(opened.text.empty());
  }
}

TEST(TolvaneCipher, RefusesPlainTextThatIsNotUtf8) {
  // The byte FF cannot occur in UTF-8, so the text is refused before there is any cipher text to
  // return.
  const CipherResult sealed = Encrypt("bad \xFF byte", kPass, kVector);
  EXPECT_FALSE(sealed.ok());
  EXPECT_TRUE(sealed.text.empty());
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
