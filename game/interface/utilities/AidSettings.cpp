/*
 * Reads the four aid settings in one pass through a single ConfigSettings opened on the data
 * folder. The two switches go through a helper that accepts just two words, while the two texts
 * take their defaults from value_or, so the result is complete even when nothing is configured.
 */
#include "game/interface/utilities/AidSettings.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/ConfigSettings.h"

namespace brew {

namespace {

// The match is exact, so "On" or "true" gives the warning and the fallback.
bool Switch(engine::ConfigSettings& config, const char* env, const char* key, bool fallback) {
  const std::optional<std::string> value = config.Text(env, key, "the default is kept");
  if (!value) return fallback;
  if (*value == "on") return true;
  if (*value == "off") return false;
  engine::Log::Warning(std::string("the setting \"") + key +
                       "\" is neither \"on\" nor \"off\"; the default is kept");
  return fallback;
}

}  // namespace

AidSettings ReadAidSettings(const std::string& dataFolder, bool debugBuild) {
  engine::ConfigSettings config(dataFolder);
  AidSettings s;
  s.snaper = Switch(config, "BREWHOLLOW_SCREENSHOT_SNAPER", "screenshotSnaper", debugBuild);
  s.snaperKey = config.Text("BREWHOLLOW_SCREENSHOT_KEY", "screenshotKey", "the key \"space\" is used")
                    .value_or("space");
  // A folder given as "shots//" ends as "shots"; the size check leaves a lone "/" as it is.
  s.snaperFolder =
      config.Text("BREWHOLLOW_SCREENSHOT_FOLDER", "screenshotFolder", "the default folder is used")
          .value_or((std::filesystem::path(dataFolder) / "screenshots").string());
  // The folder is joined without a trailing separator.
  while (s.snaperFolder.size() > 1 && s.snaperFolder.back() == '/') s.snaperFolder.pop_back();
  s.cursor = Switch(config, "BREWHOLLOW_CURSOR_SHOWER", "cursorShower", false);
  return s;
}

}  // namespace brew
