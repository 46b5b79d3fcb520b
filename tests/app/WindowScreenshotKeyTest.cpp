// The developer's screenshot key in a window (on the offscreen video driver), pressed as the keyboard
// gives it, writes a real JPEG of the window's frame. (A headless run's: ScreenshotKeyTest.)
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Window.h"
#include "game/interface/utilities/ScreenshotSnaper.h"
#include "game/state/ContentLoader.h"
#include "tests/app/ShareFixture.h"
#include "tests/support/JpegFiles.h"
#include "tests/support/ScopedEnv.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

// Plays the share fixture's scene in an SDL window, adds a ScreenshotSnaper of its own, and sends
// the app a space key event. One frame then yields both the snaper's JPEG and a PNG shot that
// serves as the reference. The JPEG is decoded and compared with that PNG, and the last step drops
// the app to show that JPEG encoding ends with it.
class WindowScreenshotKey : public testing::ShareFixture {};

TEST_F(WindowScreenshotKey, InAWindowTheKeyWritesAJpegOfTheFrameTheWindowShowed) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  engine::sdl::Window window;
  auto app = std::make_unique<engine::sdl::App>(window, sprites, fonts);
  app->framesPerSecond = 0;
  const testing::ScopedEnv onlyOurs{"BREWHOLLOW_SCREENSHOT_SNAPER", "off"};  // the scene's takes none
  Play();
  const fs::path folder = dir / "shots";
  // Added after Play, which starts the game scene. The folder is set before the first Step, so the
  // key press already finds it.
  auto* snaper = scene().CreateGameObject("Snaper")->AddComponent<ScreenshotSnaper>();
  snaper->path = folder.string();
  app->Step();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  app->HandleEvent(e);
  const std::string shotFile = (dir / "frame.png").string();
  // Requested after the key and before the next Step, so both pictures come from the same frame.
  app->RequestShot(shotFile);
  app->Step();
  std::vector<fs::path> files;
  for (const auto& f : fs::directory_iterator(folder)) files.push_back(f.path());
  ASSERT_EQ(files.size(), 1U);
  std::ifstream in(files[0], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_TRUE(testing::StartsAsJpeg(bytes));
  const engine::RgbImage written = testing::DecodeJpeg(bytes);
  ASSERT_TRUE(written.valid()) << "libjpeg reads the file";
  ASSERT_EQ(written.width, engine::Screen::width);
  ASSERT_EQ(written.height, engine::Screen::height);
  const engine::RgbImage frame = engine::sdl::ToRgb(engine::sdl::ReadPng(shotFile));
  // JPEG loses detail, so the pixels are compared by mean difference, not for equality.
  EXPECT_LT(testing::Difference(written, frame).mean, 2) << "the picture is the frame the window drew";
  app.reset();
  // The picture was found valid above, so an empty result comes from the encoder, not the input.
  EXPECT_TRUE(engine::EncodeJpeg(written).empty()) << "the window's encoder goes with it";
}

}  // namespace
}  // namespace brew
