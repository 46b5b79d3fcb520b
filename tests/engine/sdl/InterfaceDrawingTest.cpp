// The interface drawn by the renderer: masks cut what lies below them (nested ones intersect, a
// graphic that is not maskable escapes them), canvas groups' alphas multiply down the tree.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::Vector2;

// A 200 x 200 screen, a canvas at factor 1 over black; plain white rectangles.
class InterfaceDrawing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(200, 200);
    canvas = MakeCanvas("Canvas");
    view = std::make_unique<engine::sdl::OffscreenView>(book, fonts, 200, 200);
  }
  // A white rectangle; positions from the canvas's centre.
  engine::Image* Box(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    engine::Image* image = MakeImage(name, parent, at, size);
    image->sprite = "";
    return image;
  }
  // The grey level at a point given from the lower-left corner, as the interface counts.
  int Grey(const engine::sdl::Picture& p, int x, int y) const { return p.At(x, 199 - y)[0]; }

  engine::sdl::SpriteBook book;
  engine::sdl::Fonts fonts;
  std::unique_ptr<engine::sdl::OffscreenView> view;
  engine::Canvas* canvas = nullptr;
};

TEST_F(InterfaceDrawing, MasksCutTheirChildrenAndNestedMasksIntersect) {
  // Outer mask x 40..160, y 40..160, drawn black; inner mask x 100..200 (cut to 160), drawn black.
  engine::Image* outer = Box("outer", canvas->transform(), {0, 0}, {120, 120});
  outer->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  engine::Image* inner = Box("inner", outer->transform(), {50, 0}, {100, 120});
  inner->color = {0, 0, 0, 1};
  inner->gameObject()->AddComponent<engine::Mask>();
  Box("wide", inner->transform(), {0, 0}, {200, 60});  // x 50..250 wanted, y 70..130
  engine::Image* lifted = Box("lifted", outer->transform(), {0, 70}, {20, 20});  // y 160..180
  lifted->maskable = false;
  Box("cut", outer->transform(), {0, -70}, {20, 20});  // y 20..40: wholly outside the outer mask
  Frames(1);
  const auto p = view->Render(engine::SceneManager::active());
  struct Probe {
    int x, y, grey;
  };
  const Probe probes[] = {
      {50, 100, 0},     // inside the outer mask, outside the inner one: the hidden outer graphic
      {105, 100, 255},  // inside both
      {155, 100, 255},  // inside both, near the outer edge
      {165, 100, 0},    // past the outer mask
      {105, 135, 0},    // inside both masks, above the wide box
      {100, 170, 255},  // the lifted box, not maskable, above the masks
      {100, 30, 0},     // the cut box
  };
  for (const Probe& probe : probes)
    EXPECT_EQ(Grey(p, probe.x, probe.y), probe.grey) << probe.x << "," << probe.y;
}

TEST_F(InterfaceDrawing, CanvasGroupAlphasMultiplyAndAnEmptyOneHidesItsSubtree) {
  engine::Image* panel = Box("panel", canvas->transform(), {0, 0}, {200, 200});
  panel->color = {0, 0, 0, 1};
  panel->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5F;
  engine::Image* half = Box("half", panel->transform(), {-50, 0}, {100, 200});
  engine::Image* quarter = Box("quarter", half->transform(), {0, 50}, {100, 100});
  quarter->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5F;
  engine::Image* gone = Box("gone", panel->transform(), {50, 0}, {100, 200});
  auto* hidden = gone->gameObject()->AddComponent<engine::CanvasGroup>();
  hidden->alpha = 0;
  Box("below gone", gone->transform(), {0, 0}, {100, 100});
  Frames(1);
  auto p = view->Render(engine::SceneManager::active());
  EXPECT_NEAR(Grey(p, 50, 50), 128, 3);   // white at a half over black
  EXPECT_NEAR(Grey(p, 50, 150), 160, 3);  // then a quarter of white over that: 128 + 127 / 4
  EXPECT_EQ(Grey(p, 150, 100), 0);        // nothing of the emptied group
  hidden->alpha = 1;
  p = view->Render(engine::SceneManager::active());
  EXPECT_NEAR(Grey(p, 150, 20), 128, 3);
  EXPECT_NEAR(Grey(p, 150, 100), 191, 3);  // its child over it, both at a half
}

}  // namespace
}  // namespace brew::testing
