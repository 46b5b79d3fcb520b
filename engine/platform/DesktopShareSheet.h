#pragma once
// DesktopShareSheet: the desktop's stand-in for a phone's share dialog. In a desktop session (a
// display is named in DISPLAY or WAYLAND_DISPLAY) the file's folder opens in the file manager through
// "xdg-open FOLDER", started directly with an argument vector, never through a shell; without one, or
// when the opener cannot be started, the file's absolute path goes on the clipboard instead. A path
// that is not absolute, or a file that is not there, is not handed over.
#include <functional>
#include <string>

#include "engine/platform/OpenLink.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

class DesktopShareSheet final : public ShareSheet {
 public:
  // Whether the environment variable is set and not empty (tests give their own).
  using EnvCheck = std::function<bool(const char* name)>;

  // The real opener and environment when left empty.
  explicit DesktopShareSheet(LinkSpawner spawner = {}, EnvCheck env = {});

  ShareResult Share(const std::string& filePath, const std::string& text) override;

  // The opener's argument vector for a file: {"xdg-open", the file's folder}.
  [[nodiscard]] static std::vector<std::string> RevealArgv(const std::string& filePath);

 private:
  LinkSpawner spawner_;
  EnvCheck env_;
};

}  // namespace engine
