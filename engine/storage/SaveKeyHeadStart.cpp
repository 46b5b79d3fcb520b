#include "engine/storage/SaveKeyHeadStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "engine/storage/SaveCipher.h"

namespace engine {
namespace {

// The first bytes of a regular file, up to `size`; nullopt when it is missing, not a regular file or
// cannot be read. O_NONBLOCK: opening a FIFO does not wait for a writer.
std::optional<std::string> ReadHeader(const std::string& path, std::size_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> header;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::read(fd, bytes.data() + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    header = std::move(bytes);
  }
  ::close(fd);
  return header;
}

}  // namespace

SaveKeyHeadStart::SaveKeyHeadStart(const std::string& path, const std::string& password) {
  const std::optional<std::string> header = ReadHeader(path, SaveCipher::kHeaderSize);
  if (!header) return;
  const std::uint64_t id = SaveCipher::AnnounceKey(*header, password);
  if (id == 0) return;
  try {
    worker_ = std::thread([this, id] { SaveCipher::DeriveAnnounced(id, &stop_); });
  } catch (const std::system_error&) {
    SaveCipher::WithdrawAnnounced(id);  // no worker: the load derives the key itself
    return;
  }
  id_ = id;
}

SaveKeyHeadStart::~SaveKeyHeadStart() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  if (id_ != 0) SaveCipher::WithdrawAnnounced(id_);
}

}  // namespace engine
