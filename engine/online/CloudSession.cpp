/*
 * Keeps the signed-in account and player id as one JSON object in the data folder. Write puts the
 * version and fields into the object and hands the text to AtomicFile; Read takes the same steps
 * back and refuses a file that lacks any of them. Both turn the exceptions they catch into
 * OnlineError values. The field names and the version must stay the same in both.
 */
#include "engine/online/CloudSession.h"

#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
constexpr int kVersion = 1;
}

CloudSessionFile::CloudSessionFile(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string CloudSessionFile::path() const {
  return (std::filesystem::path(dataFolder_) / kFileName).string();
}

bool CloudSessionFile::Exists() const {
  // stat follows symbolic links, so a link to a regular file counts; a folder of this name or a
  // failed stat gives false.
  struct stat st {};
  return ::stat(path().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

OnlineResult<CloudSession> CloudSessionFile::Read() const {
  const auto unreadable = [this](const std::string& why) {
    return OnlineError{OnlineErrorCode::SessionUnreadable, 0,
                       "the stored cloud session " + path() + " " + why};
  };
  std::optional<std::string> text;
  try {
    text = AtomicFile::Read(path());
  } catch (const std::runtime_error& e) {
    return unreadable(std::string("cannot be read (") + e.what() + ")");
  }
  if (!text) return OnlineError{OnlineErrorCode::NoSession, 0, "no cloud session is stored"};
  // Without exceptions, broken JSON comes back as a discarded value, which is tested before any
  // field is looked up.
  const auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  const auto text_of = [&j](const char* key) -> const std::string* {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
  };
  if (j.is_discarded() || !j.is_object()) return unreadable("is not a JSON object");
  // A missing version is refused just like a different one.
  if (const auto v = j.find("version"); v == j.end() || *v != kVersion)
    return unreadable("is of another version");
  // These pointers reach into j, so the strings must be copied out before j goes away.
  const std::string* url = text_of("url");
  const std::string* user = text_of("user");
  const std::string* password = text_of("password");
  const std::string* caFile = text_of("caFile");
  const std::string* playerId = text_of("playerId");
  if (url == nullptr || user == nullptr || password == nullptr || caFile == nullptr || playerId == nullptr)
    return unreadable("lacks a field");
  return CloudSession{{*url, *user, *password, *caFile}, *playerId};
}

OnlineResult<void> CloudSessionFile::Write(const CloudSession& session) const {
  const nlohmann::ordered_json j = {{"version", kVersion},
                                    {"url", session.account.url},
                                    {"user", session.account.user},
                                    {"password", session.account.password},
                                    {"caFile", session.account.caFile},
                                    {"playerId", session.playerId}};
  // dump() throws on text that is not valid UTF-8, so it has to stay inside the try along with the
  // write.
  try {
    AtomicFile::Write(path(), j.dump());
  } catch (const std::exception& e) {
    return OnlineError{OnlineErrorCode::SessionNotSaved, 0,
                       std::string("the cloud session is not stored: ") + e.what()};
  }
  return {};
}

}  // namespace engine
