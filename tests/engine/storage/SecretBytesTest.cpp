/*
 * Checks the two helpers for secret text: SameSecret must compare by full length and content, and
 * WipeSecret must overwrite the caller's buffer in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/SecretBytes.h"

namespace {

// The cases with a zero byte pass an explicit length of 3; built from the bare literal, the string
// would stop at "a" and the differing third byte would never be compared.
TEST(SecretBytes, SameSecretIsEqualityOfTheWholeText) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"", "", true},
      {"password", "password", true},
      {"password", "Password", false},  // the first byte
      {"password", "passworD", false},  // the last byte
      {"pass", "password", false},      // a prefix
      {"password", "pass", false},
      {"", "x", false},
      {std::string("a\0b", 3), std::string("a\0c", 3), false},  // past a zero byte
      {std::string("a\0b", 3), std::string("a\0b", 3), true},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SameSecret(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(SecretBytes, WipeSecretZeroesEveryByte) {
  std::string secret = "hunter2-and-more";
  engine::WipeSecret(secret.data(), secret.size());
  EXPECT_EQ(secret, std::string(16, '\0'));
  engine::WipeSecret(nullptr, 0);  // nothing to wipe
}

}  // namespace
