#include "engine/storage/Pbkdf2.h"

// The plain SHA-256 state is what makes the rounds cheap: it is copied by value, where the library's
// digest contexts are allocated and freed on every copy.
#include <algorithm>

#include "engine/storage/CryptoLibrary.h"
#include "engine/storage/SecretBytes.h"

namespace engine {
namespace {

constexpr std::size_t kBlock = 64;

// Wipes the states and buffers of one derivation when it ends, however it ends.
struct Scratch {
  unsigned char pad[kBlock]{};
  unsigned char u[SHA256_DIGEST_LENGTH]{};
  SHA256_CTX inner{}, outer{}, work{};
  Scratch() = default;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { WipeSecret(this, sizeof *this); }
};

// Compresses block with the chaining words of `keyed` (a state that has hashed whole blocks only) and
// writes the resulting digest over the block's first 32 bytes, big-endian as Final would.
void CompressInto(decltype(CryptoLibrary::SHA256_Transform) transform, SHA256_CTX& work,
                  const SHA256_CTX& keyed, unsigned char* block) {
  std::copy(std::begin(keyed.h), std::end(keyed.h), std::begin(work.h));
  transform(&work, block);
  for (std::size_t i = 0; i < 8; ++i) {
    const SHA_LONG w = work.h[i];
    block[4 * i] = static_cast<unsigned char>(w >> 24);
    block[4 * i + 1] = static_cast<unsigned char>(w >> 16);
    block[4 * i + 2] = static_cast<unsigned char>(w >> 8);
    block[4 * i + 3] = static_cast<unsigned char>(w);
  }
}

}  // namespace

bool Pbkdf2Sha256(std::string_view password, std::basic_string_view<unsigned char> salt, int iterations,
                  Pbkdf2Key& key, const std::atomic<bool>* stop) {
  const CryptoLibrary& crypto = CryptoLibrary::Get();
  key.fill(0);
  Scratch s;
  // The HMAC key: the password, or its hash when it is longer than a block.
  unsigned char hmacKey[kBlock]{};
  if (password.size() > kBlock) {
    crypto.SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), hmacKey);
  } else {
    std::copy(password.begin(), password.end(), hmacKey);
  }
  for (std::size_t i = 0; i < kBlock; ++i) s.pad[i] = hmacKey[i] ^ 0x36U;
  crypto.SHA256_Init(&s.inner);
  crypto.SHA256_Update(&s.inner, s.pad, kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) s.pad[i] = hmacKey[i] ^ 0x5cU;
  crypto.SHA256_Init(&s.outer);
  crypto.SHA256_Update(&s.outer, s.pad, kBlock);
  WipeSecret(hmacKey, sizeof hmacKey);

  // U1 = HMAC(salt || INT(1)); Ui = HMAC(Ui-1); the key is U1 ^ U2 ^ ... (one block: 32 bytes).
  const unsigned char blockIndex[4] = {0, 0, 0, 1};
  s.work = s.inner;
  crypto.SHA256_Update(&s.work, salt.data(), salt.size());
  crypto.SHA256_Update(&s.work, blockIndex, sizeof blockIndex);
  crypto.SHA256_Final(s.u, &s.work);
  s.work = s.outer;
  crypto.SHA256_Update(&s.work, s.u, sizeof s.u);
  crypto.SHA256_Final(s.u, &s.work);
  std::copy(std::begin(s.u), std::end(s.u), key.begin());
  // Every later round hashes a 32-byte value under each keyed state: one 64-byte block with SHA-256's
  // padding, the same for both (the 64-byte key block hashed before it plus 32 bytes: 768 bits). The
  // block is compressed straight into a copy of the keyed state's words, without the buffering of
  // Update and Final.
  std::copy(std::begin(s.u), std::end(s.u), s.pad);
  std::fill(s.pad + sizeof s.u, s.pad + kBlock, static_cast<unsigned char>(0));
  s.pad[sizeof s.u] = 0x80U;
  s.pad[kBlock - 2] = 0x03U;  // 768 = 0x300, big-endian in the block's last 8 bytes
  for (int round = 1; round < iterations; ++round) {
    if (stop != nullptr && (round & 1023) == 0 && stop->load(std::memory_order_relaxed)) {
      WipeSecret(key.data(), key.size());
      return false;
    }
    CompressInto(crypto.SHA256_Transform, s.work, s.inner, s.pad);
    CompressInto(crypto.SHA256_Transform, s.work, s.outer, s.pad);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= s.pad[i];
  }
  return true;
}

}  // namespace engine
