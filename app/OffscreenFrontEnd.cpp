#include "app/OffscreenFrontEnd.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "game/state/ContentLoader.h"

namespace brew::app {

struct OffscreenFrontEnd::Looks {
  engine::sdl::SpriteBook sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  engine::sdl::OffscreenView view{sprites, fonts, engine::Screen::width, engine::Screen::height};
};

namespace {

// The platform's capture: the front-end's picture of the scene as it stands.
class FrontEndCapture final : public engine::ScreenCapture {
 public:
  explicit FrontEndCapture(OffscreenFrontEnd& frontEnd) : frontEnd_(frontEnd) {}
  [[nodiscard]] engine::RgbImage CaptureScreen() override { return engine::sdl::ToRgb(frontEnd_.Render()); }

 private:
  OffscreenFrontEnd& frontEnd_;
};

}  // namespace

OffscreenFrontEnd::OffscreenFrontEnd() {
  engine::ScreenCapture::Install(std::make_unique<FrontEndCapture>(*this));
}

OffscreenFrontEnd::~OffscreenFrontEnd() { engine::ScreenCapture::Install(nullptr); }

OffscreenFrontEnd::Looks& OffscreenFrontEnd::looks() {
  if (!looks_) looks_ = std::make_unique<Looks>();
  return *looks_;
}

engine::sdl::Picture OffscreenFrontEnd::Render() {
  return looks().view.Render(engine::SceneManager::active());
}

std::string OffscreenFrontEnd::Shot(const std::string& file) {
  const engine::sdl::Picture frame = Render();
  if (frame.empty()) return "cannot read the offscreen frame";
  return engine::sdl::WritePng(file, frame);
}

}  // namespace brew::app
