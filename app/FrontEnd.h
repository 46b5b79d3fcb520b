#pragma once
// FrontEnd: the window, drawing and sound layer as the program sees it. It is built as a module of its
// own ("brewhollow-sdl.so" beside the program, see FrontEndModule) that is loaded only when a window
// opens or the first picture of a headless run is drawn, so that a headless run without pictures never
// maps the graphics and sound libraries. Nothing here names the libraries the module is made of.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScreenCapture.h"

namespace engine {
class Scene;
}

namespace brew::app {

// A desktop window that draws the active scene and plays the game's sound, with its frame loop: events
// into engine::Input, focus changes as the game's pause, the real clock, presents at the display's rate.
// While it lives it is the platform's screen capture and clipboard, and the sound backend.
class GameWindow {
 public:
  GameWindow() = default;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  virtual ~GameWindow() = default;

  // One frame; false once the window is closing (the game was paused first).
  virtual bool Step() = 0;
  // Ends the run as closing the window does: the game is paused first, which saves it.
  virtual void Quit() = 0;
};

// A scene drawn in memory at engine::Screen's size: no window, no display, no video driver.
class OffscreenPictures {
 public:
  OffscreenPictures() = default;
  OffscreenPictures(const OffscreenPictures&) = delete;
  OffscreenPictures& operator=(const OffscreenPictures&) = delete;
  virtual ~OffscreenPictures() = default;

  // The scene drawn now; an invalid image when the frame cannot be read.
  virtual engine::RgbImage Render(const engine::Scene* scene) = 0;
  // The scene drawn now, written as an RGBA PNG. Returns an error message, empty on success.
  virtual std::string Shot(const engine::Scene* scene, const std::string& file) = 0;
};

struct WindowSettings {
  std::optional<int> width, height;  // the window's size; the front-end's default when unset
  std::string contentFolder;         // where sprites.json and sounds.json are read
};

// What the module offers. Its objects need the module loaded for as long as they live.
class FrontEnd {
 public:
  FrontEnd() = default;
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;
  virtual ~FrontEnd() = default;

  // Throws std::runtime_error when no window can open (no display) or the art cannot be read.
  [[nodiscard]] virtual std::unique_ptr<GameWindow> OpenWindow(const WindowSettings& settings) const = 0;
  // The art and fonts are read here; throws std::runtime_error when they or the renderer fail.
  [[nodiscard]] virtual std::unique_ptr<OffscreenPictures> MakePictures(
      const std::string& contentFolder) const = 0;
  // The JPEG file bytes of a capture; empty when the image is invalid or cannot be encoded.
  [[nodiscard]] virtual std::vector<std::uint8_t> EncodeJpeg(const engine::RgbImage& image) const = 0;
};

// The module's one entry point: a C function of this name returning its FrontEnd, which lives as long
// as the module. The number changes whenever these classes do, so that a stale module is refused.
using FrontEndEntry = const FrontEnd*();
inline constexpr const char* kFrontEndEntry = "brewhollow_front_end_2";

}  // namespace brew::app
