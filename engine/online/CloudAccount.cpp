/*
 * Gathers the cloud account from the settings and guards the names of cloud files. The account
 * needs an address, a user and a password, while the CA file may be missing. CheckCloudFileName
 * judges the raw name and EncodePathSegment makes a URL segment of it. The encoder refuses
 * nothing, so a name has to be checked before it is encoded.
 */
#include "engine/online/CloudAccount.h"

#include <optional>

#include "engine/storage/ConfigSettings.h"

namespace engine {

std::optional<CloudAccount> CloudAccountFromSettings(const std::string& dataFolder) {
  ConfigSettings settings(dataFolder);
  constexpr const char* consequence = "the cloud account is not set from it";
  CloudAccount a;
  const auto url = settings.Text("BREWHOLLOW_CLOUD_URL", "cloudUrl", consequence);
  const auto user = settings.Text("BREWHOLLOW_CLOUD_USER", "cloudUser", consequence);
  const auto password = settings.Text("BREWHOLLOW_CLOUD_PASSWORD", "cloudPassword", consequence);
  const auto caFile = settings.Text("BREWHOLLOW_CLOUD_CA_FILE", "cloudCaFile", consequence);
  if (!url || !user || !password) return std::nullopt;
  return CloudAccount{*url, *user, *password, caFile.value_or("")};
}

std::string CloudCaFileFromSettings(const std::string& dataFolder) {
  ConfigSettings settings(dataFolder);
  return settings.Text("BREWHOLLOW_CLOUD_CA_FILE", "cloudCaFile", "the cloud CA file is not set from it")
      .value_or("");
}

OnlineResult<void> CheckCloudFileName(const std::string& name) {
  const auto bad = [](std::string why) {
    return OnlineError{OnlineErrorCode::InvalidName, 0, std::move(why)};
  };
  // "." and ".." must be refused here, since EncodePathSegment leaves dots as they are and a URL
  // reads such segments as steps between folders.
  if (name.empty() || name == "." || name == "..") return bad("a cloud file needs a plain file name");
  if (name.size() > 255) return bad("a cloud file name is at most 255 bytes");
  for (const char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character below.
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return bad("a cloud file name names no folder");
    if (b < 0x20 || b == 0x7F) return bad("a cloud file name has no control characters");
  }
  return {};
}

std::string EncodePathSegment(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                            b == '-' || b == '.' || b == '_' || b == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // The high four bits come first: a space is 0x20 and gives "%20".
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace engine
