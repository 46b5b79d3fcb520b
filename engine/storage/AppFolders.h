#pragma once
// AppFolders: where the game keeps its data, cache and temporary files.
// Data: --data-dir, else $XDG_DATA_HOME/brewhollow, else ~/.local/share/brewhollow.
// Cache: <data>/cache under --data-dir, else $XDG_CACHE_HOME/brewhollow, else ~/.cache/brewhollow.
// Temporary: <system temp>/brewhollow-<uid>, private to the user (mode 0700).
// Each folder is created when asked for; a folder that cannot be made is logged and its path still
// returned, so the write that needs it reports the failure.
#include <string>

namespace engine {

class AppFolders {
 public:
  // The --data-dir override (made absolute); an empty path returns to the default. Player preferences
  // are read again from the new folder.
  static void SetDataFolder(const std::string& path);
  static std::string DataFolder();   // created when missing
  static std::string CacheFolder();  // temporary cache (screenshots)
  static std::string TemporaryFolder();
};

}  // namespace engine
