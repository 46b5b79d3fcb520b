#include "engine/storage/Pbkdf2.h"

// The plain SHA-256 state is what makes the rounds cheap: it is copied by value, where the library's
// digest contexts are allocated and freed on every copy.
#include <algorithm>
#include <cstring>

#include "engine/storage/CryptoLibrary.h"
#include "engine/storage/SecretBytes.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define BREW_PBKDF2_SSSE3 1
#endif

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
[[gnu::always_inline]] inline void CompressInto(decltype(CryptoLibrary::SHA256_Transform) transform,
                                                SHA256_CTX& work, const SHA256_CTX& keyed,
                                                unsigned char* block) {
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

// Between rounds: true when `stop` has turned true, checked every 1024 rounds (key is then wiped).
[[gnu::always_inline]] inline bool Stopped(int round, const std::atomic<bool>* stop, Pbkdf2Key& key) {
  if (stop == nullptr || (round & 1023) != 0 || !stop->load(std::memory_order_relaxed)) return false;
  WipeSecret(key.data(), key.size());
  return true;
}

[[gnu::always_inline]] inline void XorInto(Pbkdf2Key& key, const unsigned char* u) {
  for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= u[i];
}

// Rounds 2 to `iterations` over s.pad (U1 in its first 32 bytes, the padding of a 32-byte message
// after it), each XORed into key. False, with key wiped, when `stop` turns true.
bool LaterRoundsPlain(decltype(CryptoLibrary::SHA256_Transform) transform, Scratch& s, int iterations,
                      Pbkdf2Key& key, const std::atomic<bool>* stop) {
  for (int round = 1; round < iterations; ++round) {
    if (Stopped(round, stop, key)) return false;
    CompressInto(transform, s.work, s.inner, s.pad);
    CompressInto(transform, s.work, s.outer, s.pad);
    XorInto(key, s.pad);
  }
  return true;
}

#ifdef BREW_PBKDF2_SSSE3
// CompressInto with the digest's words turned into bytes in two 16-byte registers, which it returns.
__attribute__((target("ssse3"), always_inline)) inline void CompressIntoWide(
    decltype(CryptoLibrary::SHA256_Transform) transform, SHA256_CTX& work, const SHA256_CTX& keyed,
    unsigned char* block, __m128i& low, __m128i& high) {
  static_assert(sizeof work.h == 32);
  const __m128i bigEndian = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  std::memcpy(work.h, keyed.h, sizeof work.h);
  transform(&work, block);
  low = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(work.h)), bigEndian);
  high = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(work.h + 4)), bigEndian);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(block), low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(block + 16), high);
}

// LaterRoundsPlain with CompressIntoWide, and the key kept in two registers until the end. The rounds
// are one chain of dependent compressions, and the compression reads the block in 16-byte loads: one
// from eight 4-byte stores waits for them to reach the cache, one from a 16-byte store is forwarded at
// once.
__attribute__((target("ssse3"))) bool LaterRoundsWide(decltype(CryptoLibrary::SHA256_Transform) transform,
                                                      Scratch& s, int iterations, Pbkdf2Key& key,
                                                      const std::atomic<bool>* stop) {
  __m128i keyLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key.data()));
  __m128i keyHigh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key.data() + 16));
  __m128i low{};
  __m128i high{};
  for (int round = 1; round < iterations; ++round) {
    if (Stopped(round, stop, key)) return false;
    CompressIntoWide(transform, s.work, s.inner, s.pad, low, high);
    CompressIntoWide(transform, s.work, s.outer, s.pad, low, high);
    keyLow = _mm_xor_si128(keyLow, low);
    keyHigh = _mm_xor_si128(keyHigh, high);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(key.data()), keyLow);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(key.data() + 16), keyHigh);
  return true;
}
#endif

}  // namespace

bool Pbkdf2Sha256(std::string_view password, std::basic_string_view<unsigned char> salt, int iterations,
                  Pbkdf2Key& key, const std::atomic<bool>* stop, Pbkdf2Rounds rounds) {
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
#ifdef BREW_PBKDF2_SSSE3
  if (rounds == Pbkdf2Rounds::Quickest && __builtin_cpu_supports("ssse3"))
    return LaterRoundsWide(crypto.SHA256_Transform, s, iterations, key, stop);
#else
  static_cast<void>(rounds);
#endif
  return LaterRoundsPlain(crypto.SHA256_Transform, s, iterations, key, stop);
}

}  // namespace engine
