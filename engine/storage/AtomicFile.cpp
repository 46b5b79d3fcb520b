#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(err));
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

}  // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path, errno);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail("cannot stat", path, errno);
  if (!S_ISREG(st.st_mode)) throw std::runtime_error("not a regular file: " + path.string());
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
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

void AtomicFile::Write(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Fail("cannot create folder", folder, ec.value());

  // mkstemp makes a fresh file (O_EXCL, mode 0600) with a unique name in the same folder, so the
  // rename below stays on one file system and never races another writer's temporary file.
  std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd fd(::mkstemp(name.data()));
  if (fd.get() < 0) Fail("cannot create a temporary file in", folder, errno);
  const fs::path temp(name.data());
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
  if (const int err = fd.Close(); err != 0) Fail("cannot close", temp, err);
  if (::rename(temp.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
  cleanup.armed = false;
  FsyncFolder(folder);
}

}  // namespace engine
