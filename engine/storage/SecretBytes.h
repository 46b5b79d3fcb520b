#pragma once
// Wiping and comparing secrets (passwords, keys, a derivation's states) without the crypto library,
// so that the clean-ups that run at exit never need it loaded.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace engine {

// Zeroes the bytes in a way the compiler may not drop as a dead store.
inline void WipeSecret(void* bytes, std::size_t size) {
  if (size > 0) ::explicit_bzero(bytes, size);
}

// Equal texts, in a time that depends on their length only, not on where they first differ.
inline bool SameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const volatile unsigned char* x = reinterpret_cast<const unsigned char*>(a.data());
  const volatile unsigned char* y = reinterpret_cast<const unsigned char*>(b.data());
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ = static_cast<unsigned char>(differ | (x[i] ^ y[i]));
  return differ == 0;
}

}  // namespace engine
