#pragma once
// AppFolders: where the game keeps its data, cache and temporary files.
// Data: --data-dir, else $XDG_DATA_HOME/brewhollow, else ~/.local/share/brewhollow.
#include <string>

namespace engine {

class AppFolders {
 public:
  static void SetDataFolder(const std::string& path);  // the --data-dir override
  static std::string DataFolder();                     // created when missing
  static std::string CacheFolder();                    // temporary cache (screenshots)
  static std::string TemporaryFolder();
};

}  // namespace engine
