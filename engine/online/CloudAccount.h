#pragma once
// CloudAccount: the WebDAV account that holds the player's cloud files: the address of the folder,
// the user name and the app password the storage service gave, and an extra CA file for a server
// whose certificate no system authority signed.
#include <optional>
#include <string>

#include "engine/online/OnlineResult.h"

namespace engine {

struct CloudAccount {
  std::string url;  // the folder of the cloud files, https only
  std::string user;
  std::string password;  // never logged or shown
  std::string caFile;    // "" for the system's certificate authorities alone

  bool operator==(const CloudAccount&) const = default;
};

// The account of the settings: $BREWHOLLOW_CLOUD_URL, $BREWHOLLOW_CLOUD_USER,
// $BREWHOLLOW_CLOUD_PASSWORD and $BREWHOLLOW_CLOUD_CA_FILE, each else "cloudUrl", "cloudUser",
// "cloudPassword" and "cloudCaFile" of the data folder's config.json. nullopt unless the address, the
// user and the password are all given.
std::optional<CloudAccount> CloudAccountFromSettings(const std::string& dataFolder);
// The extra CA file of the settings alone ("" when none is set), for an account the player types in.
std::string CloudCaFileFromSettings(const std::string& dataFolder);

// The folder address checked and made plain: https, a host, no user info, query or fragment, ending
// in "/". Anything else is an InvalidAccount error (whose message never repeats the address).
OnlineResult<std::string> CloudFolderUrl(const std::string& url);

// A cloud file name: a plain file name (no folder, not "." or "..", no control characters, at most
// 255 bytes). An InvalidName error otherwise.
OnlineResult<void> CheckCloudFileName(const std::string& name);

// The name with every byte but the unreserved ones percent-encoded, for a path segment.
std::string EncodePathSegment(const std::string& name);

}  // namespace engine
