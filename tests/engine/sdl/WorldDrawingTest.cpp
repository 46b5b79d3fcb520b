// The world drawn by the renderer: the lamps light the ground and what stands on it keeps its colour.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SpriteBook.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

class WorldDrawing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(200, 200);
    auto* cam = scene().CreateGameObject("Main Camera");
    cam->tag = engine::Camera::kMainCameraTag;
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 0, 1};
    view = std::make_unique<engine::sdl::OffscreenView>(book, fonts, 200, 200);
  }
  // A plain rectangle of one colour, ten world units wide and the given height, at a sorting order.
  engine::SpriteRenderer* Block(const char* name, float y, float height, int order, engine::Color color) {
    auto* g = scene().CreateGameObject(name);
    g->transform()->SetLocalPosition({0, y, 0});
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = "block";
    r->size = {10, height};
    r->sortingOrder = order;
    r->color = color;
    return r;
  }
  int Red(int x, int y) { return view->Render(engine::SceneManager::active()).At(x, y)[0]; }

  engine::sdl::SpriteBook book = engine::sdl::SpriteBook::Parse(
      R"({"sprites": {"block": {"shape": {"kind": "rect", "fill": "#FFFFFF"}}}})");
  engine::sdl::Fonts fonts;
  std::unique_ptr<engine::sdl::OffscreenView> view;
};

TEST_F(WorldDrawing, TheLampLightsTheGroundButNotWhatStandsOnIt) {
  // Grey ground over the whole view; a grey table over its lower half; a lamp in the middle.
  const engine::Color grey{0.4F, 0.4F, 0.4F, 1};
  Block("floor", 0, 10, -100, grey);
  Block("table", -2.5F, 5, 0, grey);
  Frames(1);
  const int unlitGround = Red(100, 50);
  const int unlitTable = Red(100, 150);
  auto* lamp = scene().CreateGameObject("lamp");
  auto* light = lamp->AddComponent<engine::Light2D>();
  light->color = {1, 1, 1, 1};
  light->radius = 4;
  light->intensity = 1;
  Frames(1);
  EXPECT_GT(Red(100, 90), unlitGround + 20) << "the ground near the lamp is lit";
  EXPECT_NEAR(Red(100, 110), unlitTable, 1) << "the table near the lamp keeps its colour";
  EXPECT_NEAR(Red(100, 150), unlitTable, 1);
}

// The ground under the lamps is kept from frame to frame while it stands still: whatever changes
// under it (the ground, a lamp, the background) shows in the next frame as a fresh drawing has it.
TEST_F(WorldDrawing, TheKeptGroundFollowsWhatChangesUnderIt) {
  engine::SpriteRenderer* floor = Block("floor", 0, 6, -100, {0.4F, 0.4F, 0.4F, 1});
  engine::SpriteRenderer* table = Block("table", -2.5F, 2, 0, {0.2F, 0.5F, 0.2F, 1});
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(table, nullptr);
  auto* lamp = scene().CreateGameObject("lamp");
  auto* light = lamp->AddComponent<engine::Light2D>();
  light->color = {1, 0.8F, 0.5F, 1};
  light->radius = 3;
  auto* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const std::function<void()> changes[] = {
      [] {},
      [&] {
        floor->color = {0.7F, 0.3F, 0.3F, 1};
      },
      [&] { light->intensity = 0.5F; },
      [&] {
        camera->backgroundColor = {0, 0, 0.5F, 1};
      },
      [&] {
        table->color = {1, 1, 1, 1};
      },
      [&] { lamp->SetActive(false); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    for (int still = 0; still < 3; ++still) {
      Frames(1);
      const engine::sdl::Picture kept = view->Render(engine::SceneManager::active());
      engine::sdl::OffscreenView fresh(book, fonts, 200, 200);
      EXPECT_EQ(kept.rgba, fresh.Render(engine::SceneManager::active()).rgba)
          << "change " << i << ", frame " << still;
    }
  }
  EXPECT_GT(view->painter().backdropsReused(), 0);
}

}  // namespace
}  // namespace brew::testing
