// The share button's picture in a window (on the offscreen video driver) is the window's own frame
// without the controls, the very one a shot of that frame writes. (A headless run's share is in
// ShareCaptureTest.)
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Window.h"
#include "game/state/ContentLoader.h"
#include "tests/app/ShareFixture.h"

namespace brew {
namespace {

using engine::sdl::Picture;

constexpr const char* kShare = testing::kShareButton;
constexpr const char* kControls = testing::kShareHides;

class WindowShareCapture : public testing::ShareFixture {
 protected:
  // The picture handed to the share sheet.
  static Picture Shared() {
    const auto& sheet = dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
    if (sheet.requests.size() != 1) throw std::runtime_error("expected one share");
    return engine::sdl::ReadPng(sheet.requests[0].filePath);
  }
  // The frame is the scene's: many colours, not a flat picture.
  static std::size_t Colours(const Picture& p) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4 * 97)
      seen.insert((std::uint32_t{p.rgba[i]} << 16) | (std::uint32_t{p.rgba[i + 1]} << 8) | p.rgba[i + 2]);
    return seen.size();
  }
};

TEST_F(WindowShareCapture, InAWindowTheShareIsTheFrameTheWindowShowedWithoutTheControls) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  engine::sdl::Window window;
  auto app = std::make_unique<engine::sdl::App>(window, sprites, fonts);
  app->framesPerSecond = 0;
  Play();
  app->Step();
  // A click on the share button as the mouse gives it, and a shot of the frame it is taken in.
  const engine::Vector2 at = engine::Input::ScreenCenterOf(engine::AsRect(Obj(kShare).transform()));
  SDL_Event e{};
  e.button.x = static_cast<int>(at.x);
  e.button.y = static_cast<int>(static_cast<float>(engine::Screen::height) - at.y);
  e.button.button = SDL_BUTTON_LEFT;
  e.type = SDL_MOUSEBUTTONDOWN;
  app->HandleEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  app->HandleEvent(e);
  const std::string shotFile = (dir / "frame.png").string();
  app->RequestShot(shotFile);
  app->Step();
  const Picture shared = Shared();
  const Picture frame = engine::sdl::ReadPng(shotFile);
  ASSERT_EQ(shared.width, engine::Screen::width);
  ASSERT_EQ(shared.height, engine::Screen::height);
  EXPECT_GT(Colours(shared), 50U);
  EXPECT_EQ(shared.rgba, frame.rgba) << "the share is the frame the window drew";
  EXPECT_TRUE(Obj(kControls).activeSelf());
  app->Step();  // the next frame shows the controls again
  EXPECT_GT(engine::sdl::Compare(shared, app->CaptureFrame()).differingFraction, 0.01)
      << "the controls are not in it";
  app.reset();
}

}  // namespace
}  // namespace brew
