#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes for the storage module.
//
// Write puts the bytes in a temporary file beside the target, flushes it to disk, renames it over the
// target and flushes the folder, so a reader sees either the old file or the new one, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // The file's bytes; nullopt when there is no file. Throws std::runtime_error naming the path on any
  // other failure (a folder, no permission, an I/O error).
  static std::optional<std::string> Read(const std::filesystem::path& path);
  // Replaces the file with `bytes` (mode 0600). Creates missing parent folders. Throws
  // std::runtime_error naming the path on failure; the old file is then left as it was.
  static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
