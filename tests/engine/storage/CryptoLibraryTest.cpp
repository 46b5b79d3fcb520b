// The crypto library opened on demand: its functions work as the library's own, and a library that is
// missing or is not the crypto library is refused with its name.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/CryptoLibrary.h"
#include "engine/storage/SaveFileError.h"

namespace {

using engine::CryptoLibrary;
using engine::SaveFileError;

std::string Refusal(const std::string& file) {
  try {
    CryptoLibrary::Open(file);
  } catch (const SaveFileError& e) {
    return e.what();
  }
  return "opened";
}

TEST(CryptoLibrary, OpensOnceAndHashesAsTheLibraryDoes) {
  const CryptoLibrary& crypto = CryptoLibrary::Get();
  EXPECT_EQ(&CryptoLibrary::Get(), &crypto);
  // SHA-256("abc"), the published test vector.
  const unsigned char expected[32] = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                                      0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                                      0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
  unsigned char digest[32]{};
  crypto.SHA256(reinterpret_cast<const unsigned char*>("abc"), 3, digest);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(digest), 32),
            std::string(reinterpret_cast<const char*>(expected), 32));
}

TEST(CryptoLibrary, RefusesALibraryItCannotUseByName) {
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {"libbrewhollow-no-such-crypto.so.3",
       "cannot load the crypto library libbrewhollow-no-such-crypto.so.3: "},
      // A library that loads but holds none of the functions: the first one missing is named.
      {"libz.so.1", "the crypto library libz.so.1 has no EVP_CIPHER_CTX_new"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.file).substr(0, c.message.size()), c.message) << c.file;
  EXPECT_EQ(Refusal(CryptoLibrary::kFileName), "opened");
}

}  // namespace
