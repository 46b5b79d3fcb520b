#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a chain of links
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // the XXXXXX that mkstemp fills

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(err));
}

[[noreturn]] void NotRegular(const fs::path& path) {
  throw std::runtime_error("not a regular file: " + path.string());
}

// Closes the descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd& operator=(Fd&&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  // Closes now and reports the error of close itself (which may be a delayed write error).
  int Close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Called after the rename: the new file is in place by then, so a failure here is only a warning
// (the rename may not yet be on disk) and never reported as a failed write.
void FsyncFolder(const fs::path& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0)
    Log::Warning("cannot flush folder " + folder.string() + ": " + std::strerror(errno));
}

std::string TempPrefix(const fs::path& target) {
  return "." + target.filename().string() + std::string(kTempMark);
}

bool IsTempName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTempSuffix || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A fresh temporary file beside the target, locked for as long as the returned descriptor lives, so
// that the start-up clean-up of another process never takes it. mkstemp makes it with O_EXCL and mode
// 0600 in the target's folder, so the rename stays on one file system.
Fd MakeTemporary(const fs::path& folder, const std::string& prefix, fs::path& name) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string pattern = (folder / (prefix + std::string(kTempSuffix, 'X'))).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    Fd fd(::mkstemp(buffer.data()));
    if (fd.get() < 0) Fail("cannot create a temporary file in", folder, errno);
    name = buffer.data();
    if (::flock(fd.get(), LOCK_EX) != 0) {
      const int err = errno;
      ::unlink(name.c_str());
      Fail("cannot lock", name, err);
    }
    // A clean-up may have removed it between mkstemp and flock: then take another.
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && st.st_nlink > 0) return fd;
  }
  throw std::runtime_error("cannot keep a temporary file in " + folder.string());
}

}  // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& path, std::size_t maxBytes) {
  // Looked at before it is opened: opening a FIFO for reading would wait for a writer forever.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path, errno);
  }
  if (!S_ISREG(st.st_mode)) NotRegular(path);
  // O_NONBLOCK: should the path become a FIFO in between, the open still returns at once.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path, errno);
  }
  if (::fstat(fd.get(), &st) != 0) Fail("cannot stat", path, errno);
  if (!S_ISREG(st.st_mode)) NotRegular(path);
  const auto tooLarge = [&] {
    throw std::runtime_error("the file " + path.string() + " is larger than " + std::to_string(maxBytes) +
                             " bytes");
  };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path, errno);
    }
    if (n == 0) break;
    // A file that grows while it is read stops at the limit too.
    if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

fs::path AtomicFile::Target(const fs::path& path) {
  fs::path p = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(p.c_str(), buffer.data(), buffer.size());
    if (n < 0) Fail("cannot read the link", p, errno);
    if (static_cast<std::size_t>(n) >= buffer.size())
      throw std::runtime_error("the link changed: " + p.string());
    const fs::path link(std::string(buffer.data(), static_cast<std::size_t>(n)));
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  Fail("cannot follow", path, ELOOP);
}

void AtomicFile::Write(const fs::path& path, std::string_view bytes) {
  const fs::path target = Target(path);
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) NotRegular(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Fail("cannot create folder", folder, ec.value());

  fs::path temp;
  Fd fd = MakeTemporary(folder, TempPrefix(target), temp);
  struct Cleanup {
    const fs::path& temp;
    bool armed = true;
    ~Cleanup() {
      if (armed) ::unlink(temp.c_str());
    }
  } cleanup{temp};

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", temp, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) Fail("cannot flush", temp, errno);
  // The lock lives on the open file; a second descriptor keeps it until the rename is done.
  const Fd lock(::dup(fd.get()));
  if (lock.get() < 0) Fail("cannot keep the lock of", temp, errno);
  if (const int err = fd.Close(); err != 0) Fail("cannot close", temp, err);
  if (::rename(temp.c_str(), target.c_str()) != 0) Fail("cannot replace", path, errno);
  cleanup.armed = false;
  FsyncFolder(folder);
}

std::string AtomicFile::KeepAside(const fs::path& path, std::string_view bytes) {
  const std::string aside = path.string() + ".unreadable";
  Write(aside, bytes);
  return aside;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& path) {
  const fs::path target = Target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = TempPrefix(target);
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path candidate = it->path();
    if (!IsTempName(candidate.filename().string(), prefix)) continue;
    Fd fd(::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
      continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a running write
    struct stat now {};
    if (::lstat(candidate.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) continue;
    if (::unlink(candidate.c_str()) == 0) ++removed;
  }
  if (removed > 0)
    Log::Info("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
              " left by an interrupted save of " + target.string());
  return removed;
}

}  // namespace engine
