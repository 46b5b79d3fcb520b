#pragma once
// A text of random lowercase hexadecimal digits from the system's random device: the names of upload
// temporaries and the stored session's access token.
#include <cstddef>
#include <random>
#include <string>

namespace engine {

inline std::string RandomHex(std::size_t digits) {
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string s;
  s.reserve(digits);
  for (std::size_t i = 0; i < digits; ++i) s += "0123456789abcdef"[hex(device)];
  return s;
}

}  // namespace engine
