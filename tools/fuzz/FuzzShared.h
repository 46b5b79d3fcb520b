#pragma once
// What the fuzzer and the corpus generator share: the file name and the password of the fuzz files.

namespace fuzz {

inline constexpr const char* kFileName = "system.pkf";
inline constexpr const char* kKey = "system";
inline constexpr const char* kPassword = "fuzz-save-password";

}  // namespace fuzz
