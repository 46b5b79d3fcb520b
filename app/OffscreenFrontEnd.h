#pragma once
// OffscreenFrontEnd: the pictures of a headless run. The art, the fonts and an offscreen view are made
// on first use (a run without pictures needs none of them); a script's `shot` and the platform's
// screen capture (the share button's picture) both draw the active scene with the one view, so that
// the share captures the frame the player sees. It is the platform's ScreenCapture while it lives.
#include <memory>
#include <string>

#include "engine/sdl/Picture.h"

namespace brew::app {

class OffscreenFrontEnd {
 public:
  OffscreenFrontEnd();
  ~OffscreenFrontEnd();
  OffscreenFrontEnd(const OffscreenFrontEnd&) = delete;
  OffscreenFrontEnd& operator=(const OffscreenFrontEnd&) = delete;

  // The active scene drawn now, at the screen's size.
  engine::sdl::Picture Render();
  // Render, written as a PNG. Returns an error message, empty on success.
  std::string Shot(const std::string& file);

 private:
  struct Looks;
  Looks& looks();

  std::unique_ptr<Looks> looks_;
};

}  // namespace brew::app
