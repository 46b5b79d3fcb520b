/*
 * Seals strings with SaveCipher and opens them again, both through SaveCipher itself and through a
 * second decryption built straight on OpenSSL. The second path shares no state with the class, so
 * a mistake made equally in sealing and opening still shows. Several tests depend on call order:
 * they switch between passwords and files so that the key kept from one call is the wrong one for
 * the next.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>

#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFileError.h"

namespace {

using engine::SaveCipher;
using engine::SaveFileError;

// The pointer is good only while the string lives unchanged, and the offset is not checked against
// its size.
const unsigned char* U(const std::string& s, std::size_t at = 0) {
  return reinterpret_cast<const unsigned char*>(s.data()) + at;
}

// Opens a sealed file with OpenSSL directly, from the documented layout alone (no cached key).
std::string OpenIndependently(const std::string& sealed, const std::string& password) {
  std::array<unsigned char, 32> key{};
  // The salt is bytes 8 to 23. The iteration count is written out here, so a changed constant in
  // SaveCipher cannot carry this check along with it.
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), U(sealed, 8), 16, 100000,
                              EVP_sha256(), 32, key.data()),
            1);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // 36 bytes of header and a 16-byte tag surround the body. GCM adds no padding, so a 64-byte file
  // holds 64 - 36 - 16 = 12 bytes of text.
  const int bodySize = static_cast<int>(sealed.size()) - 36 - 16;
  std::string plain(static_cast<std::size_t>(bodySize), '\0');
  int len = 0;
  int tail = 0;
  std::string tag = sealed.substr(sealed.size() - 16);
  // GCM needs this order: the header goes in first as authenticated data (null output), then the
  // body, then the expected tag, which the final call compares.
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), U(sealed, 24)) == 1 &&
                  EVP_DecryptUpdate(ctx, nullptr, &len, U(sealed), 36) == 1 &&
                  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, U(sealed, 36),
                                    bodySize) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
                  EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &tail) == 1;
  EVP_CIPHER_CTX_free(ctx);
  EXPECT_TRUE(ok);
  return plain;
}

TEST(SaveCipher, UsesTheDocumentedKeyDerivationAndLayout) {
  EXPECT_EQ(SaveCipher::kKeyIterations, 100000);
  const std::string sealed = SaveCipher::Seal("{\"system\":1}", "grovemeadowpin");
  EXPECT_EQ(OpenIndependently(sealed, "grovemeadowpin"), "{\"system\":1}");
}

TEST(SaveCipher, RoundTripsAnyBytes) {
  const std::string cases[] = {"", "x", std::string(1, '\0') + "\xff", std::string(100000, 'a')};
  for (const std::string& plain : cases)
    EXPECT_EQ(SaveCipher::Open(SaveCipher::Seal(plain, "pw"), "pw"), plain);
}

TEST(SaveCipher, AKnownKeyNeverOpensAFileUnderAnotherPassword) {
  // The last key is kept for speed; it must be tied to its password and salt.
  const std::string a = SaveCipher::Seal("first", "password-a");
  EXPECT_EQ(SaveCipher::Open(a, "password-a"), "first");
  EXPECT_THROW(SaveCipher::Open(a, "password-b"), SaveFileError);
  EXPECT_THROW(SaveCipher::Open(a, "password-"), SaveFileError);
  const std::string b = SaveCipher::Seal("second", "password-b");
  EXPECT_THROW(SaveCipher::Open(b, "password-a"), SaveFileError);
  EXPECT_EQ(SaveCipher::Open(b, "password-b"), "second");
  EXPECT_EQ(SaveCipher::Open(a, "password-a"), "first");
  // A stale key used for both sealing and opening would agree with itself; only the independent
  // path exposes it.
  EXPECT_EQ(OpenIndependently(b, "password-b"), "second");
}

// Sealing under A, then B, then A again derives a new key for A under a new salt; the first A file,
// sealed under the old salt, must still open.
TEST(SaveCipher, AKnownKeyIsTiedToItsSaltAsWellAsItsPassword) {
  const std::string first = SaveCipher::Seal("first", "password-a");
  const std::string other = SaveCipher::Seal("other", "password-b");
  const std::string again = SaveCipher::Seal("again", "password-a");
  ASSERT_NE(first.substr(8, 16), again.substr(8, 16));  // the salts differ
  EXPECT_EQ(SaveCipher::Open(first, "password-a"), "first");
  EXPECT_EQ(SaveCipher::Open(again, "password-a"), "again");
  EXPECT_EQ(SaveCipher::Open(other, "password-b"), "other");
  EXPECT_EQ(SaveCipher::Open(first, "password-a"), "first");
}

TEST(SaveCipher, RefusesAnEmptyPassword) {
  EXPECT_THROW(SaveCipher::Seal("x", ""), SaveFileError);
  EXPECT_THROW(SaveCipher::Open(SaveCipher::Seal("x", "pw"), ""), SaveFileError);
}

}  // namespace
