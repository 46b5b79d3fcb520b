#pragma once
// PBKDF2-HMAC-SHA256 with a 32-byte result: the very bytes of OpenSSL's PKCS5_PBKDF2_HMAC, several
// times faster (the HMAC's two keyed hash states are made once and copied for each round, where the
// library makes and frees contexts every round), and it can be stopped between rounds.
#include <array>
#include <atomic>
#include <string_view>

namespace engine {

using Pbkdf2Key = std::array<unsigned char, 32>;

// How the rounds turn each digest into the next round's block: with the processor's byte shuffles
// where it has them (the quickest), or word by word (any processor; the same bytes).
enum class Pbkdf2Rounds { Quickest, Portable };

// The key of `password` and `salt` after `iterations` rounds (at least 1). Returns false, with `key`
// wiped, when `stop` turns true before the last round. Throws SaveFileError when the crypto library
// cannot be loaded (CryptoLibrary).
bool Pbkdf2Sha256(std::string_view password, std::basic_string_view<unsigned char> salt, int iterations,
                  Pbkdf2Key& key, const std::atomic<bool>* stop = nullptr,
                  Pbkdf2Rounds rounds = Pbkdf2Rounds::Quickest);

}  // namespace engine
