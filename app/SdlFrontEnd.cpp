// The front-end module: the program's FrontEnd over the SDL2 window, drawing, fonts and sound. Built
// only into brewhollow-sdl.so, whose engine and game symbols come from the program that loads it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FrontEnd.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/Screen.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Jpeg.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Window.h"

namespace brew::app {
namespace {

engine::sdl::WindowOptions OptionsOf(const WindowSettings& settings) {
  engine::sdl::WindowOptions options;
  if (settings.width) options.width = *settings.width;
  if (settings.height) options.height = *settings.height;
  return options;
}

class SdlGameWindow final : public GameWindow {
 public:
  explicit SdlGameWindow(const WindowSettings& settings)
      : window_(OptionsOf(settings)),
        sprites_(engine::sdl::SpriteBook::Load(settings.contentFolder + "/sprites.json")) {
    engine::AudioManager::Instance().SetBackend(std::make_unique<engine::sdl::SdlAudio>(
        engine::SoundBook::Load(settings.contentFolder + "/sounds.json")));
    app_ = std::make_unique<engine::sdl::App>(window_, sprites_, fonts_);
    // A window's share hands the picture to the desktop.
    engine::ShareSheet::Install(std::make_unique<engine::DesktopShareSheet>());
  }
  // The sound device closes before the drawing and the window do.
  ~SdlGameWindow() override {
    engine::ShareSheet::Install(nullptr);
    engine::AudioManager::Instance().SetBackend(nullptr);
    app_.reset();
  }
  SdlGameWindow(const SdlGameWindow&) = delete;
  SdlGameWindow& operator=(const SdlGameWindow&) = delete;

  bool Step() override { return app_->Step(); }
  void Quit() override { app_->Quit(); }

 private:
  engine::sdl::Window window_;
  engine::sdl::SpriteBook sprites_;
  engine::sdl::Fonts fonts_;
  std::unique_ptr<engine::sdl::App> app_;
};

class SdlOffscreenPictures final : public OffscreenPictures {
 public:
  explicit SdlOffscreenPictures(const std::string& contentFolder)
      : sprites_(engine::sdl::SpriteBook::Load(contentFolder + "/sprites.json")),
        view_(sprites_, fonts_, engine::Screen::width, engine::Screen::height) {}

  engine::RgbImage Render(const engine::Scene* scene) override {
    return engine::sdl::ToRgb(view_.Render(scene));
  }
  std::string Shot(const engine::Scene* scene, const std::string& file) override {
    const engine::sdl::Picture frame = view_.Render(scene);
    if (frame.empty()) return "cannot read the offscreen frame";
    return engine::sdl::WritePng(file, frame);
  }

 private:
  engine::sdl::SpriteBook sprites_;
  engine::sdl::Fonts fonts_;
  engine::sdl::OffscreenView view_;
};

class SdlFrontEnd final : public FrontEnd {
 public:
  [[nodiscard]] std::unique_ptr<GameWindow> OpenWindow(const WindowSettings& settings) const override {
    return std::make_unique<SdlGameWindow>(settings);
  }
  [[nodiscard]] std::unique_ptr<OffscreenPictures> MakePictures(
      const std::string& contentFolder) const override {
    return std::make_unique<SdlOffscreenPictures>(contentFolder);
  }
  [[nodiscard]] std::vector<std::uint8_t> EncodeJpeg(const engine::RgbImage& image) const override {
    return engine::sdl::EncodeJpeg(image);
  }
};

}  // namespace
}  // namespace brew::app

// The entry point the program looks up (kFrontEndEntry); the front-end has no state of its own.
extern "C" __attribute__((visibility("default"))) const brew::app::FrontEnd* brewhollow_front_end_2() {
  static const brew::app::SdlFrontEnd frontEnd;
  return &frontEnd;
}
