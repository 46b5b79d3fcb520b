#pragma once
// The settings of the developer's and the recorder's aids, from the data folder's config.json, each of
// which an environment variable can give instead:
//   "screenshotSnaper" / BREWHOLLOW_SCREENSHOT_SNAPER   "on" or "off"; on by default only in builds
//                                                       made for debugging (no NDEBUG)
//   "screenshotKey"    / BREWHOLLOW_SCREENSHOT_KEY      the key's name, "space" by default
//   "screenshotFolder" / BREWHOLLOW_SCREENSHOT_FOLDER   the folder, the data folder's "screenshots" by
//   default "cursorShower"     / BREWHOLLOW_CURSOR_SHOWER       "on" or "off"; off by default
// A switch that is neither "on" nor "off" is warned about and keeps its default.
#include <string>

namespace brew {

struct AidSettings {
  bool snaper = false;
  std::string snaperKey = "space";
  std::string snaperFolder;
  bool cursor = false;
};

// debugBuild: the default of the snaper's switch.
AidSettings ReadAidSettings(const std::string& dataFolder, bool debugBuild);

// The default of the snaper's switch in this build.
constexpr bool kDebugBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace brew
