// The demo scene drawn offscreen, compared with the reference picture kept beside this file, after
// its two lists have been scrolled by the pointer and the wheel and a row tapped.
// BREWHOLLOW_UPDATE_GOLDEN=1 writes the reference anew (look at it before committing it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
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
    engine::Screen::dpi = 160;
    engine::Input::Reset();
    runner.onInput = [] { engine::Input::Dispatch(); };
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }
};

// The component of an object of the active scene, by path; nullptr when either is missing.
template <class T>
T* Part(const std::string& path) {
  engine::GameObject* g = engine::SceneManager::active()->Find(path);
  return g != nullptr ? g->GetComponent<T>() : nullptr;
}

bool UpdateGolden() {
  const char* v = std::getenv("BREWHOLLOW_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

TEST_F(Screenshot, DemoSceneMatchesTheReference) {
  const auto sprites = engine::sdl::SpriteBook::Load(brew::testing::ContentDir() + "/sprites.json");
  engine::sdl::Fonts fonts;
  engine::sdl::OffscreenView view(sprites, fonts, engine::Screen::width, engine::Screen::height);
  LoadScene("demo", brew::testing::BuildDemoScene);
  Frames(2);
  using engine::Input;
  using engine::Vector2;
  std::vector<std::string> tapped;
  for (const char* row : {"row0", "row1", "row2", "row3", "row4", "row5", "row6", "row7"}) {
    auto* button = Part<engine::Button>(std::string("Canvas/list/content/") + row);
    ASSERT_NE(button, nullptr) << row;
    button->onClick.AddListener(button, [&tapped, row] { tapped.emplace_back(row); });
  }
  auto* list = Part<engine::ScrollRect>("Canvas/list");
  auto* strip = Part<engine::ScrollRect>("Canvas/strip");
  ASSERT_TRUE(list != nullptr && strip != nullptr);
  const engine::Rect listView = list->viewRect()->WorldRect();  // screen pixels, half the canvas units

  // Drag the list up by 120 px (240 canvas units) from a row: it scrolls and clicks nothing.
  const Vector2 from{listView.x + listView.width / 2, listView.y + 40};
  Input::PointerDown(from);
  Frames(1);
  for (int i = 1; i <= 4; ++i) {
    Input::PointerMove(from + Vector2{0, 30.0F * static_cast<float>(i)});
    Frames(1);
  }
  Input::PointerUp(from + Vector2{0, 120});
  Frames(1);
  EXPECT_TRUE(tapped.empty());
  EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 240);
  // One wheel step towards the player scrolls it 60 units further; two scroll the strip 120.
  Input::PointerMove({listView.x + 20, listView.y + 20});
  Input::Wheel(-1);
  const engine::Rect stripView = strip->viewRect()->WorldRect();
  Input::PointerMove({stripView.x + stripView.width / 2, stripView.y + stripView.height / 2});
  Input::Wheel(-2);
  Frames(1);
  EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 300);
  EXPECT_FLOAT_EQ(strip->content->anchoredPosition().x, -120);
  // The list shows its content from 300 units down: row 4 (units 450..550 of the content) lies
  // 150..250 units, 75..125 px, below the listView's top.
  Input::PointerDown({listView.x + 100, listView.yMax() - 100});
  Input::PointerUp({listView.x + 100, listView.yMax() - 100});
  Frames(2);  // the row takes its colour; controls take their looks in their late update
  EXPECT_EQ(tapped, std::vector<std::string>{"row4"});

  const std::string golden = brew::testing::SdlTestDir() + "/demo_scene.png";
  const std::string actualFile = (std::filesystem::temp_directory_path() /
                                  ("brewhollow_demo_scene-" + std::to_string(::getpid()) + ".png"))
                                     .string();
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
  if (!HasFailure()) std::filesystem::remove(actualFile);  // kept only to be looked at
}

}  // namespace
