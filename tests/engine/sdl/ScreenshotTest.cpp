// The demo scene drawn offscreen, compared with the reference picture kept beside this file.
// BREWHOLLOW_UPDATE_GOLDEN=1 writes the reference anew (look at it before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"
#include "tests/engine/sdl/DemoScene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::sdl::Picture;

class Screenshot : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    engine::Screen::width = 540;
    engine::Screen::height = 960;
  }
  void TearDown() override {
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }
};

bool UpdateGolden() {
  const char* v = std::getenv("BREWHOLLOW_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

TEST_F(Screenshot, DemoSceneMatchesTheReference) {
  const auto sprites = engine::sdl::SpriteBook::Load(brew::testing::ContentDir() + "/sprites.json");
  engine::sdl::Fonts fonts;
  engine::sdl::OffscreenView view(sprites, fonts, engine::Screen::width, engine::Screen::height);
  LoadScene("demo", brew::testing::BuildDemoScene);
  Frames(2);  // controls take their looks in their late update

  const std::string golden = brew::testing::SdlTestDir() + "/demo_scene.png";
  const std::string actualFile =
      (std::filesystem::temp_directory_path() / "brewhollow_demo_scene.png").string();
  ASSERT_EQ(view.Shot(engine::SceneManager::active(), actualFile), "");
  const Picture actual = engine::sdl::ReadPng(actualFile);
  ASSERT_EQ(actual.width, 540);
  ASSERT_EQ(actual.height, 960);
  if (UpdateGolden()) {
    ASSERT_EQ(engine::sdl::WritePng(golden, actual), "");
    GTEST_SKIP() << "reference written to " << golden;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << "no reference; run with BREWHOLLOW_UPDATE_GOLDEN=1";
  const Picture expected = engine::sdl::ReadPng(golden);
  const auto diff = engine::sdl::Compare(actual, expected);
  EXPECT_LT(diff.meanChannelDifference, 2.0) << "see " << actualFile;
  EXPECT_LT(diff.differingFraction, 0.01) << "see " << actualFile;
}

}  // namespace
