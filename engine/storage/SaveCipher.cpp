#include "engine/storage/SaveCipher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/storage/CryptoLibrary.h"
#include "engine/storage/Pbkdf2.h"
#include "engine/storage/SaveFileError.h"
#include "engine/storage/SecretBytes.h"

namespace engine {
namespace {

using Salt = std::array<unsigned char, SaveCipher::kSaltSize>;
using Key = std::array<unsigned char, 32>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

bool SamePassword(const std::string& a, const std::string& b) { return SameSecret(a, b); }

// A key being derived ahead of its Open.
struct AheadKey {
  std::uint64_t id = 0;
  std::string password;
  Salt salt{};
  bool done = false;
  std::optional<Key> key;
};

// Deriving the key costs tens of milliseconds by design, so the last key is kept for the process:
// the game saves and loads one file under one password, and a save reuses the salt of the last key
// (with a fresh iv every time), which keeps a save or a load to a few milliseconds. Apart from it, the
// one key being derived ahead of its Open (see SaveCipher::AnnounceKey), which only that Open takes.
class KeyCache {
 public:
  ~KeyCache() {
    Forget();
    DropAhead();
  }
  std::optional<Key> Find(const std::string& password, const Salt* salt, Salt* saltOut) {
    std::lock_guard lock(mutex_);
    if (!valid_ || !SamePassword(password, password_)) return std::nullopt;
    if (salt && *salt != salt_) return std::nullopt;
    if (saltOut) *saltOut = salt_;
    return key_;
  }
  void Store(const std::string& password, const Salt& salt, const Key& key) {
    std::lock_guard lock(mutex_);
    Forget();
    password_ = password;
    salt_ = salt;
    key_ = key;
    valid_ = true;
  }

  std::uint64_t Announce(const std::string& password, const Salt& salt) {
    std::lock_guard lock(mutex_);
    DropAhead();
    ahead_.emplace();
    ahead_->id = ++lastAhead_;
    ahead_->password = password;
    ahead_->salt = salt;
    return ahead_->id;
  }
  // What the announced key is derived from; false when it is no longer announced.
  bool Announced(std::uint64_t id, std::string& password, Salt& salt) {
    std::lock_guard lock(mutex_);
    if (!ahead_ || ahead_->id != id) return false;
    password = ahead_->password;
    salt = ahead_->salt;
    return true;
  }
  // The announced key arrives (nullopt: its derivation failed, and the Open derives it itself).
  void Arrive(std::uint64_t id, const std::optional<Key>& key) {
    std::lock_guard lock(mutex_);
    if (!ahead_ || ahead_->id != id) return;
    ahead_->key = key;
    ahead_->done = true;
    arrived_.notify_all();
  }
  // The key announced for this password and salt, once it has arrived; nullopt when none is.
  std::optional<Key> TakeAhead(const std::string& password, const Salt& salt) {
    std::unique_lock lock(mutex_);
    if (!ahead_ || ahead_->salt != salt || !SamePassword(password, ahead_->password)) return std::nullopt;
    const std::uint64_t id = ahead_->id;
    arrived_.wait(lock, [&] { return !ahead_ || ahead_->id != id || ahead_->done; });
    if (!ahead_ || ahead_->id != id) return std::nullopt;
    std::optional<Key> key = ahead_->key;
    DropAhead();
    return key;
  }
  void Withdraw(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (ahead_ && ahead_->id == id) DropAhead();
  }

 private:
  // With the mutex held.
  void DropAhead() {
    if (!ahead_) return;
    if (!ahead_->password.empty()) WipeSecret(ahead_->password.data(), ahead_->password.size());
    if (ahead_->key) WipeSecret(ahead_->key->data(), ahead_->key->size());
    ahead_.reset();
    arrived_.notify_all();
  }
  void Forget() {
    if (!password_.empty()) WipeSecret(password_.data(), password_.size());
    WipeSecret(key_.data(), key_.size());
    password_.clear();
    valid_ = false;
  }
  std::mutex mutex_;
  bool valid_ = false;
  std::string password_;
  Salt salt_{};
  Key key_{};
  std::optional<AheadKey> ahead_;
  std::uint64_t lastAhead_ = 0;
  std::condition_variable arrived_;
};

KeyCache& Cache() {
  static KeyCache cache;
  return cache;
}

// PBKDF2-HMAC-SHA256(password, salt, kKeyIterations); nullopt when `stop` ended it early.
std::optional<Key> Derive(const std::string& password, const Salt& salt,
                          const std::atomic<bool>* stop = nullptr) {
  Key key{};
  if (!Pbkdf2Sha256(password, {salt.data(), salt.size()}, SaveCipher::kKeyIterations, key, stop))
    return std::nullopt;
  return key;
}

void CheckPassword(const std::string& password) {
  if (password.empty()) throw SaveFileError("AES encryption needs a password, and none is set");
  if (password.size() > INT_MAX) throw SaveFileError("the password is too long");
}

struct CtxFree {
  decltype(CryptoLibrary::EVP_CIPHER_CTX_free) free;
  void operator()(EVP_CIPHER_CTX* c) const { free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Ctx NewCtx(const CryptoLibrary& crypto) {
  return Ctx(crypto.EVP_CIPHER_CTX_new(), CtxFree{crypto.EVP_CIPHER_CTX_free});
}

// Sets ctx (null: fails) to AES-256-GCM with the save file's iv length, for sealing or opening; the key
// and the iv come after. False when the library refuses.
bool StartCipher(const CryptoLibrary& crypto, EVP_CIPHER_CTX* ctx, bool seal) {
  if (ctx == nullptr) return false;
  const int started =
      seal ? crypto.EVP_EncryptInit_ex(ctx, crypto.EVP_aes_256_gcm(), nullptr, nullptr, nullptr)
           : crypto.EVP_DecryptInit_ex(ctx, crypto.EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
  return started == 1 && crypto.EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN,
                                                    static_cast<int>(SaveCipher::kIvSize), nullptr) == 1;
}

}  // namespace

std::string SaveCipher::Seal(std::string_view plaintext, const std::string& password) {
  CheckPassword(password);
  if (plaintext.size() > static_cast<std::size_t>(INT_MAX) - kHeaderSize - kTagSize)
    throw SaveFileError("the save data is too large to encrypt");
  const CryptoLibrary& crypto = CryptoLibrary::Get();
  Salt salt{};
  std::optional<Key> key = Cache().Find(password, nullptr, &salt);
  if (!key) {
    if (crypto.RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
      throw SaveFileError("no random salt");
    key = *Derive(password, salt);
    Cache().Store(password, salt, *key);
  }
  std::array<unsigned char, kIvSize> iv{};
  if (crypto.RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) throw SaveFileError("no random iv");

  std::string out;
  out.reserve(kHeaderSize + plaintext.size() + kTagSize);
  out.append(kMagic);
  out.push_back(static_cast<char>(kVersion));
  out.append(reinterpret_cast<const char*>(salt.data()), salt.size());
  out.append(reinterpret_cast<const char*>(iv.data()), iv.size());

  Ctx ctx = NewCtx(crypto);
  int len = 0;
  if (!StartCipher(crypto, ctx.get(), true) ||
      crypto.EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), iv.data()) != 1 ||
      crypto.EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(out), static_cast<int>(kHeaderSize)) != 1)
    throw SaveFileError("encryption failed to start");
  WipeSecret(key->data(), key->size());
  out.resize(kHeaderSize + plaintext.size() + kTagSize);
  auto* body = reinterpret_cast<unsigned char*>(out.data()) + kHeaderSize;
  if (crypto.EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plaintext), static_cast<int>(plaintext.size())) !=
      1)
    throw SaveFileError("encryption failed");
  int tail = 0;
  if (crypto.EVP_EncryptFinal_ex(ctx.get(), body + len, &tail) != 1 ||
      len + tail != static_cast<int>(plaintext.size()))
    throw SaveFileError("encryption failed");
  if (crypto.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                 body + plaintext.size()) != 1)
    throw SaveFileError("encryption failed to make its tag");
  return out;
}

std::string SaveCipher::Open(std::string_view sealed, const std::string& password) {
  CheckPassword(password);
  if (sealed.empty()) throw SaveFileError("the file is empty");
  if (!LooksSealed(sealed)) throw SaveFileError("not an encrypted save file (unknown header)");
  if (sealed.size() < kHeaderSize + kTagSize) throw SaveFileError("the file is truncated");
  if (static_cast<std::uint8_t>(sealed[kMagic.size()]) != kVersion)
    throw SaveFileError("unsupported save file version " +
                        std::to_string(static_cast<std::uint8_t>(sealed[kMagic.size()])));
  if (sealed.size() > static_cast<std::size_t>(INT_MAX)) throw SaveFileError("the file is too large");
  const CryptoLibrary& crypto = CryptoLibrary::Get();

  Salt salt{};
  const auto* header = Bytes(sealed);
  std::copy_n(header + kMagic.size() + 1, kSaltSize, salt.begin());
  const unsigned char* iv = header + kMagic.size() + 1 + kSaltSize;
  const std::size_t bodySize = sealed.size() - kHeaderSize - kTagSize;
  const unsigned char* body = header + kHeaderSize;
  std::array<unsigned char, kTagSize> tag{};
  std::copy_n(body + bodySize, kTagSize, tag.begin());

  // The cipher is set up before the key is at hand: the library's first use of it (its configuration and
  // provider, a millisecond or two) then runs while a key announced ahead is still on its way.
  Ctx ctx = NewCtx(crypto);
  if (!StartCipher(crypto, ctx.get(), false)) throw SaveFileError("decryption failed to start");

  std::optional<Key> key = Cache().Find(password, &salt, nullptr);
  const bool cached = key.has_value();
  if (!key) key = Cache().TakeAhead(password, salt);
  if (!key) key = *Derive(password, salt);

  int len = 0;
  if (crypto.EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), iv) != 1 ||
      crypto.EVP_DecryptUpdate(ctx.get(), nullptr, &len, header, static_cast<int>(kHeaderSize)) != 1) {
    WipeSecret(key->data(), key->size());
    throw SaveFileError("decryption failed to start");
  }
  std::string plain(bodySize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  if (crypto.EVP_DecryptUpdate(ctx.get(), out, &len, body, static_cast<int>(bodySize)) != 1)
    throw SaveFileError("decryption failed");
  int tail = 0;
  if (crypto.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) !=
          1 ||
      crypto.EVP_DecryptFinal_ex(ctx.get(), out + len, &tail) != 1) {
    WipeSecret(plain.data(), plain.size());
    WipeSecret(key->data(), key->size());
    throw SaveFileError("wrong password or damaged file");
  }
  // Only a key that opened a file goes into the cache.
  if (!cached) Cache().Store(password, salt, *key);
  WipeSecret(key->data(), key->size());
  return plain;
}

std::uint64_t SaveCipher::AnnounceKey(std::string_view header, const std::string& password) {
  if (password.empty() || password.size() > INT_MAX || header.size() < kHeaderSize || !LooksSealed(header) ||
      static_cast<std::uint8_t>(header[kMagic.size()]) != kVersion)
    return 0;
  Salt salt{};
  std::copy_n(Bytes(header) + kMagic.size() + 1, kSaltSize, salt.begin());
  return Cache().Announce(password, salt);
}

void SaveCipher::DeriveAnnounced(std::uint64_t id, const std::atomic<bool>* stop) {
  std::string password;
  Salt salt{};
  if (!Cache().Announced(id, password, salt)) return;
  // Stopped, or no crypto library to derive it with: an Open derives it itself (and says why it cannot).
  std::optional<Key> key;
  try {
    key = Derive(password, salt, stop);
  } catch (const SaveFileError&) {
    key.reset();
  }
  WipeSecret(password.data(), password.size());
  Cache().Arrive(id, key);
  if (!key) return;
  WipeSecret(key->data(), key->size());
  // Then the cipher's first use, in case the load has not come to it yet: that load finds it done (one
  // that has come meanwhile does it itself while it waits for the key).
  const CryptoLibrary& crypto = CryptoLibrary::Get();
  const Ctx ctx = NewCtx(crypto);
  static_cast<void>(StartCipher(crypto, ctx.get(), false));
}

void SaveCipher::WithdrawAnnounced(std::uint64_t id) { Cache().Withdraw(id); }

}  // namespace engine
