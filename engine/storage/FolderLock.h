#pragma once
// FolderLock: one running game per data folder. The lock is an flock on the file "brewhollow.lock"
// in the folder, held for as long as the FolderLock lives; the kernel releases it when the process
// ends in any way, so a killed run never leaves the folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
 public:
  static constexpr const char* kFileName = "brewhollow.lock";

  // Takes the folder's lock without waiting. nullopt when another process (or another FolderLock of
  // this one) holds it. A folder where no lock file can be made or opened (a read-only folder) is
  // taken unlocked, with a warning: nothing can be written there either. Throws std::runtime_error
  // when the lock file is not a regular file.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False when the folder was taken without a lock file.
  [[nodiscard]] bool locked() const { return fd_ >= 0; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
