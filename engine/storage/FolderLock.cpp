/*
 * Opens or creates the lock file, checks that it is a regular file, then tries a non-blocking
 * exclusive flock on it. The descriptor is the whole state: -1 means no lock is held, and closing
 * it gives the lock up. Moves hand it over, so only one object closes it.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The lock file, made when missing; read-only when the folder lets no one write it. Never follows a
// link and never waits on a FIFO.
int OpenLockFile(const std::filesystem::path& file) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // flock needs no write access, so an existing file opened read-only can still be locked.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(file.c_str(), O_RDONLY | kFlags);
  return fd;
}

}  // namespace

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  const int fd = OpenLockFile(file);
  if (fd < 0) {
    if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
      throw std::runtime_error("the lock file " + file.string() + " is not a regular file");
    Log::Warning("cannot make the lock file " + file.string() + ": " + std::strerror(errno) +
                 "; the data folder is used unlocked");
    return FolderLock(-1);
  }
  // Owns the descriptor from here, so each throw or early return below closes it.
  FolderLock lock(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    throw std::runtime_error("the lock file " + file.string() + " is not a regular file");
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(errno));
  }
  return lock;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  // The file stays on disk: were it deleted, one process could hold the old inode while another
  // locks a new file.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
