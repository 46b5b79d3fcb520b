#pragma once
// SaveCipher: seals the save file's bytes with AES-256-GCM under a password.
//
// Sealed layout: "BRWSAVE" (7 bytes), version (1 byte), salt (16), iv (12), ciphertext, tag (16).
// The key is PBKDF2-HMAC-SHA256(password, salt, kKeyIterations) (Pbkdf2.h); the first 36 bytes are
// authenticated along with the ciphertext, so any changed, added or missing byte fails to open.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SaveCipher {
 public:
  static constexpr std::string_view kMagic = "BRWSAVE";
  static constexpr std::uint8_t kVersion = 1;
  static constexpr std::size_t kSaltSize = 16;
  static constexpr std::size_t kIvSize = 12;
  static constexpr std::size_t kTagSize = 16;
  static constexpr std::size_t kHeaderSize = 7 + 1 + kSaltSize + kIvSize;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Fuzz builds only: a cheap key so that the fuzzer runs fast. Their files open nowhere else.
  static constexpr int kKeyIterations = 1;
#else
  static constexpr int kKeyIterations = 100000;
#endif

  // Throws SaveFileError when the password is empty or the library fails or cannot be loaded.
  static std::string Seal(std::string_view plaintext, const std::string& password);
  // Throws SaveFileError when the bytes are not a sealed file, are damaged, or the password is wrong.
  static std::string Open(std::string_view sealed, const std::string& password);
  // The bytes begin with the magic (used only to give a clearer message).
  static bool LooksSealed(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

  // A key derived ahead of the Open that needs it (SaveKeyHeadStart): AnnounceKey registers that the
  // key of the sealed `header`'s salt under `password` is on its way and returns its number (0, and
  // nothing registered, when the header is not a sealed file's of this version or the password could
  // not open one). DeriveAnnounced derives it, on the caller's thread. Meanwhile an Open of that salt
  // under that password waits for it and takes it in place of deriving the same key itself; nothing
  // else ever uses it, and like any key it joins the cache only once it has opened a file.
  // WithdrawAnnounced drops a key that no Open took. One key is announced at a time.
  static std::uint64_t AnnounceKey(std::string_view header, const std::string& password);
  // `stop` turning true ends the derivation early, and an Open waiting for the key derives it itself,
  // as it does when the crypto library cannot be loaded (the Open then reports that). Once the key has
  // arrived, it sets up the cipher once, so that an Open still to come finds the library's first use of
  // it done (an Open sets the cipher up before it waits for the key). Never throws.
  static void DeriveAnnounced(std::uint64_t id, const std::atomic<bool>* stop = nullptr);
  static void WithdrawAnnounced(std::uint64_t id);
};

}  // namespace engine
