/*
 * Hands a file over by opening its folder in the file manager, or failing that by copying its path
 * as text. The constructor fills empty hooks with the real ones, so Share calls both without
 * checking. Revealed means only that the opener was started, as its outcome is not awaited.
 */
#include "engine/platform/DesktopShareSheet.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"

namespace engine {

namespace fs = std::filesystem;

DesktopShareSheet::DesktopShareSheet(LinkSpawner spawner, EnvCheck env)
    : spawner_(std::move(spawner)), env_(std::move(env)) {
  if (!spawner_) spawner_ = SpawnDetached;
  if (!env_)
    env_ = [](const char* name) {
      const char* v = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read on the main thread
      return v != nullptr && *v != '\0';
    };
}

std::vector<std::string> DesktopShareSheet::RevealArgv(const std::string& filePath) {
  // "/pics/shot.png" gives {"xdg-open", "/pics"}.
  return {kLinkOpener, fs::path(filePath).parent_path().string()};
}

ShareResult DesktopShareSheet::Share(const std::string& filePath, const std::string& /*text*/) {
  const fs::path file(filePath);
  std::error_code ec;
  // With the error_code overload a failed lookup counts as no file instead of throwing.
  if (!file.is_absolute() || !fs::is_regular_file(file, ec)) {
    Log::Warning("share: no file to hand over at " + filePath);
    return {};
  }
  if ((env_("DISPLAY") || env_("WAYLAND_DISPLAY")) && spawner_(RevealArgv(filePath))) {
    Log::Info("share: shown in the file manager " + filePath);
    return {ShareWay::Revealed};
  }
  Clipboard::Current().SetText(filePath);
  Log::Info("share: path copied to the clipboard " + filePath);
  return {ShareWay::PathCopied};
}

}  // namespace engine
