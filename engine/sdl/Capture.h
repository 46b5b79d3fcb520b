#pragma once
// Screen captures and the clipboard of the desktop front-end, as the platform module's interfaces.
// The App installs WindowScreenCapture and SdlClipboard while it lives; a headless run that wants
// real pictures installs OffscreenScreenCapture over its OffscreenView.
#include "engine/platform/Clipboard.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sdl/Picture.h"

namespace engine::sdl {

class App;
class OffscreenView;

// RGB rows from the top; an invalid image for an empty picture.
RgbImage ToRgb(const Picture& picture);

// The window's frame: the one being drawn when asked between drawing and presenting (end-of-frame
// calls), else the scene drawn anew as it stands.
class WindowScreenCapture final : public ScreenCapture {
 public:
  explicit WindowScreenCapture(App& app) : app_(app) {}
  [[nodiscard]] RgbImage CaptureScreen() override;

 private:
  App& app_;
};

// The active scene drawn offscreen at the screen's size.
class OffscreenScreenCapture final : public ScreenCapture {
 public:
  explicit OffscreenScreenCapture(OffscreenView& view) : view_(view) {}
  [[nodiscard]] RgbImage CaptureScreen() override;

 private:
  OffscreenView& view_;
};

// The system clipboard (needs the video subsystem, which the Window opens).
class SdlClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  [[nodiscard]] std::string GetText() const override;
};

}  // namespace engine::sdl
