#pragma once
// CryptoLibrary: the system's OpenSSL crypto library, opened the first time the save file needs it
// (to seal or open the file, or to derive its key) instead of at every start of the program, so that
// a run that never touches a save never maps it. The functions the save file calls are looked up once,
// each typed as the library's own header declares it.
//
// The low-level SHA-256 calls (the rounds of the key derivation) are deprecated in the library's
// headers; this header allows them for the two files that include it.
#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/evp.h>
#include <openssl/macros.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <string>

namespace engine {

class CryptoLibrary {
 public:
  // The library of the headers the program is built with.
  static constexpr const char* kFileName = "libcrypto.so." OPENSSL_MSTR(OPENSSL_SHLIB_VERSION);

  // The library, opened by the first call from any thread (a call meanwhile from another thread waits
  // for it) and kept open for the rest of the process. Throws SaveFileError naming the library when it
  // cannot be opened or lacks one of the functions; the next call then tries again.
  static const CryptoLibrary& Get();
  // Opens `file` and looks up the functions in it, as Get does with kFileName.
  static CryptoLibrary Open(const std::string& file);

  decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new = nullptr;
  decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free = nullptr;
  decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl = nullptr;
  decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm = nullptr;
  decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex = nullptr;
  decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate = nullptr;
  decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex = nullptr;
  decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex = nullptr;
  decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate = nullptr;
  decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex = nullptr;
  decltype(&::RAND_bytes) RAND_bytes = nullptr;
  decltype(&::SHA256) SHA256 = nullptr;
  decltype(&::SHA256_Init) SHA256_Init = nullptr;
  decltype(&::SHA256_Update) SHA256_Update = nullptr;
  decltype(&::SHA256_Final) SHA256_Final = nullptr;
  decltype(&::SHA256_Transform) SHA256_Transform = nullptr;
};

}  // namespace engine
