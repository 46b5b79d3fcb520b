#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes for the storage module.
//
// Write puts the bytes in a temporary file beside the target, flushes it to disk, renames it over the
// target and flushes the folder, so a reader sees either the old file or the new one, never a mix.
// Only regular files are read or replaced: a FIFO, a device or a socket at the path is refused at once,
// never waited on. A target that is a symbolic link is written through: the file it points to is
// replaced and the link stays.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  // The file's bytes; nullopt when there is no file. Throws std::runtime_error naming the path on any
  // other failure (not a regular file, no permission, an I/O error, more than maxBytes).
  static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit);
  // Replaces the file with `bytes` (mode 0600). Creates missing parent folders. Throws
  // std::runtime_error naming the path on failure; the old file is then left as it was.
  static void Write(const std::filesystem::path& path, std::string_view bytes);
  // Copies `bytes` (a file that could not be read) to "<path>.unreadable" and returns that path.
  // Throws std::runtime_error when the copy cannot be written.
  static std::string KeepAside(const std::filesystem::path& path, std::string_view bytes);
  // The file that a write of `path` replaces: `path` with its symbolic links followed (a link to a
  // file that does not exist yet gives that file). Throws std::runtime_error for a loop of links.
  static std::filesystem::path Target(const std::filesystem::path& path);
  // Removes the temporary files that writes of `path` left behind when their process was killed (a
  // running write holds a lock on its own). Returns how many were removed.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);
};

}  // namespace engine
