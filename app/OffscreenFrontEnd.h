#pragma once
// OffscreenFrontEnd: the pictures of a headless run. The front-end module, the art, the fonts and an
// offscreen view are loaded on first use (a run without pictures maps none of them); a script's `shot`
// and the platform's screen capture (the share button's picture) both draw the active scene with the
// one view, so that the share captures the frame the player sees. It is the platform's ScreenCapture
// while it lives.
#include <memory>
#include <optional>
#include <string>

#include "app/FrontEnd.h"
#include "app/FrontEndModule.h"
#include "engine/platform/ScreenCapture.h"

namespace brew::app {

class OffscreenFrontEnd {
 public:
  OffscreenFrontEnd();
  ~OffscreenFrontEnd();
  OffscreenFrontEnd(const OffscreenFrontEnd&) = delete;
  OffscreenFrontEnd& operator=(const OffscreenFrontEnd&) = delete;

  // The active scene drawn now, at the screen's size. Both throw std::runtime_error when the front-end
  // module, the art or the offscreen renderer cannot be loaded.
  engine::RgbImage Render();
  // Render, written as a PNG. Returns an error message, empty on success.
  std::string Shot(const std::string& file);

 private:
  OffscreenPictures& pictures();

  std::optional<FrontEndModule> module_;
  std::unique_ptr<OffscreenPictures> pictures_;  // made by the module: goes before it
};

}  // namespace brew::app
