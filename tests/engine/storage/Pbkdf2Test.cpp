/*
 * Checks Pbkdf2Sha256 against OpenSSL's PBKDF2, against a published vector, and when it is told to
 * stop. Library computes the reference key, and the tests loop over kRounds so that each way of
 * running the rounds has to match it.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <string>

#include "engine/storage/Pbkdf2.h"

namespace {

using engine::Pbkdf2Key;
using engine::Pbkdf2Rounds;
using engine::Pbkdf2Sha256;

// Both ways of running the rounds, each checked against the library on its own.
constexpr Pbkdf2Rounds kRounds[] = {Pbkdf2Rounds::Quickest, Pbkdf2Rounds::Portable};

const char* Name(Pbkdf2Rounds rounds) { return rounds == Pbkdf2Rounds::Quickest ? "quickest" : "portable"; }

// Views the string's bytes without copying, so the string must outlive the view. A temporary, as
// in U("salt"), lasts until the end of the full call expression, which is long enough here.
std::basic_string_view<unsigned char> U(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// Uses EXPECT rather than ASSERT because a function that returns a value cannot use ASSERT; a
// failed call is recorded and the key is still returned.
Pbkdf2Key Library(const std::string& password, const std::string& salt, int iterations) {
  Pbkdf2Key key{};
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), U(salt).data(),
                              static_cast<int>(salt.size()), iterations, EVP_sha256(), 32, key.data()),
            1);
  return key;
}

// Every length of password around the hash's block (64 bytes: longer ones are hashed first), of salt,
// and of rounds gives the library's bytes, whichever way the rounds run.
TEST(Pbkdf2, GivesTheLibrarysKey) {
  // The last password passes its length, 10, because a plain literal would end at the NUL and
  // leave just "nul".
  const std::string passwords[] = {"",
                                   "p",
                                   "grovemeadowpin",
                                   std::string(63, 'a'),
                                   std::string(64, 'b'),
                                   std::string(65, 'c'),
                                   std::string(300, 'd'),
                                   std::string("nul\0inside", 10)};
  const std::string salts[] = {"", "0123456789abcdef", std::string(100, '\xff')};
  // Two ways, eight passwords, three salts and four counts give 192 keys to compare.
  for (const Pbkdf2Rounds rounds : kRounds)
    for (const std::string& password : passwords)
      for (const std::string& salt : salts)
        for (const int iterations : {1, 2, 3, 1025}) {
          Pbkdf2Key key{};
          ASSERT_TRUE(Pbkdf2Sha256(password, U(salt), iterations, key, nullptr, rounds));
          EXPECT_EQ(key, Library(password, salt, iterations))
              << password.size() << "-byte password, " << salt.size() << "-byte salt, " << iterations
              << " rounds, " << Name(rounds);
        }
}

TEST(Pbkdf2, GivesThePublishedTestVector) {
  // PBKDF2-HMAC-SHA256("passwd", "salt", 1): the first 32 bytes of the published 64.
  const Pbkdf2Key expected = {0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f, 0xec, 0x16, 0x91,
                              0xc2, 0x25, 0x44, 0xb6, 0x05, 0xf9, 0x41, 0x85, 0x21, 0x6d, 0xde,
                              0x04, 0x65, 0xe6, 0x8b, 0x9d, 0x57, 0xc2, 0x0d, 0xac, 0xbc};
  Pbkdf2Key key{};
  // Leaves out the stop flag and the rounds, so this also covers the default arguments.
  ASSERT_TRUE(Pbkdf2Sha256("passwd", U("salt"), 1, key));
  EXPECT_EQ(key, expected);
  for (const Pbkdf2Rounds rounds : kRounds) {
    ASSERT_TRUE(Pbkdf2Sha256("grovemeadowpin", U("0123456789abcdef"), 100000, key, nullptr, rounds));
    EXPECT_EQ(key, Library("grovemeadowpin", "0123456789abcdef", 100000)) << Name(rounds);
  }
}

TEST(Pbkdf2, AStopGivesUpAndLeavesNoKey) {
  for (const Pbkdf2Rounds rounds : kRounds) {
    // Set before the call, so the outcome does not depend on timing.
    const std::atomic<bool> stop{true};
    Pbkdf2Key key{};
    // Starts from non-zero bytes: with a zeroed key, the check below would pass even if the call
    // never touched it.
    key.fill(7);
    EXPECT_FALSE(Pbkdf2Sha256("pw", U("salt"), 100000, key, &stop, rounds)) << Name(rounds);
    EXPECT_EQ(key, Pbkdf2Key{}) << Name(rounds);
    // A flag that stays false must not change the result, and the key cleared by the stopped run
    // is filled again.
    const std::atomic<bool> go{false};
    EXPECT_TRUE(Pbkdf2Sha256("pw", U("salt"), 5000, key, &go, rounds)) << Name(rounds);
    EXPECT_EQ(key, Library("pw", "salt", 5000)) << Name(rounds);
  }
}

}  // namespace
