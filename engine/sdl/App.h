#pragma once
// App: the desktop frame loop around a Window. Each frame it reads the window's events (the mouse
// as the pointer in pixels with the origin at the lower-left, the wheel as zoom, keys) into
// engine::Input, sends SceneManager::SendApplicationPause(true) when the window loses focus, is
// minimised or closes (close then quits) and false when focus comes back, steps the frame loop
// with the real time passed, draws the active scene, writes requested shots from the frame before
// it is shown, presents, and waits out the rest of the frame when vsync did not: frames come at the
// display's refresh rate (framesPerSecond when it does not say), no faster than
// Time::targetFrameRate when that is set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Picture.h"

union SDL_Event;

namespace engine::sdl {

class Fonts;
class Painter;
class Renderer;
class SpriteBook;
class Window;

class App {
 public:
  App(Window& window, const SpriteBook& sprites, Fonts& fonts);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  [[nodiscard]] Painter& painter() const { return *painter_; }
  [[nodiscard]] Renderer& renderer() const { return *renderer_; }
  [[nodiscard]] Window& window() const { return window_; }

  // Frames until the window closes or Quit() is called.
  void Run();
  // One frame; false once the app is quitting.
  bool Step();
  // Ends the run as closing the window does: the game is paused first (which saves it).
  void Quit();
  [[nodiscard]] bool quitting() const { return quitting_; }
  [[nodiscard]] bool paused() const { return paused_; }

  // Writes the next frame drawn to a PNG before it is shown; done (if any) gets the error message,
  // empty on success.
  void RequestShot(std::string file, std::function<void(const std::string& error)> done = {});
  // The frame being drawn when asked between drawing and presenting (end-of-frame calls), else the
  // active scene drawn anew as it stands. The App installs this as the platform's ScreenCapture
  // (SDL's clipboard as its Clipboard, and the JPEG encoder of Jpeg.h as the JPEG one) while it lives.
  [[nodiscard]] Picture CaptureFrame();

  // Runs after the window's events are fed to engine::Input and dispatched, before Update.
  std::function<void()> onInput;
  // The frame rate when the display does not give one; 0 turns the waiting off (tests, benchmarks).
  int framesPerSecond = 60;
  // Longest real step a frame takes, so that a stall does not jump the game.
  float maxStepSeconds = 0.1F;

  // Handles one event as the loop does (exposed for tests that push their own events).
  void HandleEvent(const SDL_Event& event);
  void SetPaused(bool paused);

 private:
  struct ShotRequest {
    std::string file;
    std::function<void(const std::string&)> done;
  };
  void PollEvents();
  [[nodiscard]] double FrameRate() const;
  void Pace(double presentSeconds);

  Window& window_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<ShotRequest> shots_;
  bool quitting_ = false;
  bool paused_ = false;
  bool pointerDown_ = false;
  bool frameDrawn_ = false;  // between drawing and presenting
  FramePacer pacer_;
  unsigned long long lastFrame_ = 0;
};

}  // namespace engine::sdl
