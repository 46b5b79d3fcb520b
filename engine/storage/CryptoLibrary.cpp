#include "engine/storage/CryptoLibrary.h"

#include <dlfcn.h>

#include "engine/storage/SaveFileError.h"

namespace engine {
namespace {

// The handle closes on a failed look-up (the library stays mapped once a look-up has succeeded).
struct Handle {
  void* handle = nullptr;
  ~Handle() {
    if (handle != nullptr) dlclose(handle);
  }
};

template <class F>
void Find(void* handle, const std::string& file, const char* name, F& function) {
  void* address = dlsym(handle, name);
  if (address == nullptr) throw SaveFileError("the crypto library " + file + " has no " + name);
  function = reinterpret_cast<F>(address);
}

}  // namespace

const CryptoLibrary& CryptoLibrary::Get() {
  // Initialised once: a thread that comes meanwhile waits, and a failure leaves it to the next call.
  static const CryptoLibrary library = Open(kFileName);
  return library;
}

CryptoLibrary CryptoLibrary::Open(const std::string& file) {
  // Every symbol bound now, so that a library that does not fit fails here and not mid-save; never
  // unloaded, as the library's own exit-time clean-up runs after the program's.
  Handle opened{dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)};
  if (opened.handle == nullptr) {
    const char* error = dlerror();
    throw SaveFileError("cannot load the crypto library " + file + ": " +
                        (error != nullptr ? error : "not found"));
  }
  CryptoLibrary lib;
#define BREW_FIND(name) Find(opened.handle, file, #name, lib.name)
  BREW_FIND(EVP_CIPHER_CTX_new);
  BREW_FIND(EVP_CIPHER_CTX_free);
  BREW_FIND(EVP_CIPHER_CTX_ctrl);
  BREW_FIND(EVP_aes_256_gcm);
  BREW_FIND(EVP_EncryptInit_ex);
  BREW_FIND(EVP_EncryptUpdate);
  BREW_FIND(EVP_EncryptFinal_ex);
  BREW_FIND(EVP_DecryptInit_ex);
  BREW_FIND(EVP_DecryptUpdate);
  BREW_FIND(EVP_DecryptFinal_ex);
  BREW_FIND(RAND_bytes);
  BREW_FIND(SHA256);
  BREW_FIND(SHA256_Init);
  BREW_FIND(SHA256_Update);
  BREW_FIND(SHA256_Final);
  BREW_FIND(SHA256_Transform);
#undef BREW_FIND
  opened.handle = nullptr;  // kept: its functions are in use from now on
  return lib;
}

}  // namespace engine
