#pragma once
// SaveKeyHeadStart: derives the key of an encrypted save file on a worker thread while the program
// starts, from the salt in the file's header and the password, so that the load that follows finds it
// ready instead of spending the derivation's tens of milliseconds then (see SaveCipher::AnnounceKey).
// Only a head start: the load reads the file, checks the password and reports every failure as it
// would without it, and with another password or another file it derives its own key as always.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace engine {

class SaveKeyHeadStart {
 public:
  // Reads the header of the file at `path` (a regular file only: a FIFO, a device or a folder is
  // passed over at once, never waited on) and starts the derivation. Nothing starts when there is no
  // such file, it cannot be read or is not an encrypted save, or the password is empty. Never throws
  // and never logs.
  SaveKeyHeadStart(const std::string& path, const std::string& password);
  // Stops the worker (a derivation still running is given up), and drops a key that no load took.
  ~SaveKeyHeadStart();
  SaveKeyHeadStart(const SaveKeyHeadStart&) = delete;
  SaveKeyHeadStart& operator=(const SaveKeyHeadStart&) = delete;

  [[nodiscard]] bool started() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace engine
