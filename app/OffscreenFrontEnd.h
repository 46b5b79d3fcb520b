#pragma once
// OffscreenFrontEnd: the pictures of a headless run. The front-end module, the art, the fonts and an
// offscreen view are loaded on first use (a run without pictures maps none of them); a script's `shot`
// and the platform's screen capture (the share button's picture) both draw the active scene with the
// one view, so that the share captures the frame the player sees. It is the platform's ScreenCapture,
// and its JPEG encoder is the module's, while it lives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // The module's JPEG file bytes of a capture (the module is loaded for it; neither the art nor the
  // view is); empty when the image cannot be encoded. Throws as Render when the module cannot load.
  std::vector<std::uint8_t> EncodeJpeg(const engine::RgbImage& image);

 private:
  const FrontEnd& frontEnd();
  OffscreenPictures& pictures();

  std::optional<FrontEndModule> module_;
  std::unique_ptr<OffscreenPictures> pictures_;  // made by the module: goes before it
};

}  // namespace brew::app
