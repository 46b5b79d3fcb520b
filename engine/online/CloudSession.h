#pragma once
// CloudSession: the signed-in account, stored in the data folder as "cloud-session.json" for the next
// start. The file is owner-only (0600) and written atomically like the save file; it is the one place
// where the account's password is written.
#include <string>

#include "engine/online/CloudAccount.h"
#include "engine/online/OnlineResult.h"

namespace engine {

struct CloudSession {
  CloudAccount account;
  std::string playerId;

  bool operator==(const CloudSession&) const = default;
};

class CloudSessionFile {
 public:
  static constexpr const char* kFileName = "cloud-session.json";

  explicit CloudSessionFile(std::string dataFolder);
  [[nodiscard]] std::string path() const;
  // A stored session is there (a regular file; it is not read).
  [[nodiscard]] bool Exists() const;
  // NoSession when there is none, SessionUnreadable when it cannot be read or is damaged.
  [[nodiscard]] OnlineResult<CloudSession> Read() const;
  // SessionNotSaved when it cannot be written (the earlier file, if any, is then left as it was).
  [[nodiscard]] OnlineResult<void> Write(const CloudSession& session) const;

 private:
  std::string dataFolder_;
};

}  // namespace engine
