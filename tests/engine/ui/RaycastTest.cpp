/*
 * Checks which graphic takes the pointer at a screen point. The tests build overlapping images
 * around the centre of the screen, change one thing and ask again. Most ask without running a
 * frame in between, so the answer has to come from the hierarchy as it stands at the call,
 * including objects whose destruction is still pending. The last test looks at the list of root
 * canvases itself, whose order runs from the bottom canvas to the top one, the reverse of the
 * front-to-back list of hits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::Graphic;
using engine::UiRaycaster;
using engine::Vector2;

// Screen 1000 x 1000, one canvas at factor 1: canvas units are screen pixels.
class RaycastTest : public UiTest {
 protected:
  void SetUp() override {
    // The override replaces the base set-up, so it has to call it itself.
    UiTest::SetUp();
    SetScreen(1000, 1000);
    canvas = MakeCanvas("Canvas");
  }
  // Gives the topmost graphic at the point, or null when nothing there takes the pointer.
  [[nodiscard]] Graphic* Hit(Vector2 p) const { return UiRaycaster::Raycast(scene(), p); }
  engine::Canvas* canvas = nullptr;
};

TEST_F(RaycastTest, LaterSiblingsAreOnTopAndChildrenOverTheirParent) {
  // Sizes are centred on the anchored position: a spans x 400 to 600, b 450 to 650 and the child
  // 490 to 510.
  engine::Image* a = MakeImage("a", canvas->transform(), {0, 0}, {200, 200});
  engine::Image* b = MakeImage("b", canvas->transform(), {50, 0}, {200, 200});
  engine::Image* child = MakeImage("child", a->transform(), {0, 0}, {20, 20});
  EXPECT_EQ(Hit({600, 500}), b);  // both overlap: b is later
  EXPECT_EQ(Hit({420, 500}), a);  // only a
  EXPECT_EQ(Hit({500, 500}), b);  // b covers a's child too
  // The child goes up with its parent, so at the centre the order becomes child, a, b.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(Hit({500, 500}), child);
  EXPECT_EQ(Hit({580, 500}), a);
  EXPECT_EQ(Hit({900, 900}), nullptr);

  const auto all = UiRaycaster::RaycastAll(scene(), {500, 500});
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0], child);
  EXPECT_EQ(all[1], a);
  EXPECT_EQ(all[2], b);
}

TEST_F(RaycastTest, InactiveDisabledAndNonTargetGraphicsAreSkipped) {
  engine::Image* below = MakeImage("below", canvas->transform(), {0, 0}, {200, 200});
  engine::Image* top = MakeImage("top", canvas->transform(), {0, 0}, {200, 200});
  const Vector2 p{500, 500};
  ASSERT_EQ(Hit(p), top);

  struct Case {
    const char* name;
    void (*off)(engine::Image*);
    void (*on)(engine::Image*);
  };
  // Each case switches one thing off and back on, so the next one starts from the same state. The
  // lambdas capture nothing, which lets them be plain function pointers.
  const Case cases[] = {
      {"object inactive", [](engine::Image* i) { i->gameObject()->SetActive(false); },
       [](engine::Image* i) { i->gameObject()->SetActive(true); }},
      {"component disabled", [](engine::Image* i) { i->SetEnabled(false); },
       [](engine::Image* i) { i->SetEnabled(true); }},
      {"not a raycast target", [](engine::Image* i) { i->raycastTarget = false; },
       [](engine::Image* i) { i->raycastTarget = true; }},
      {"fully transparent still counts", [](engine::Image* i) { i->color.a = 0; },
       [](engine::Image* i) { i->color.a = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.off(top);
    // The expectation hangs on the case's name: rewording the transparent case here or in the
    // table alone makes it expect the image below.
    EXPECT_EQ(Hit(p), std::string(c.name) == "fully transparent still counts" ? top : below);
    c.on(top);
    EXPECT_EQ(Hit(p), top);
  }
  // An inactive parent hides its whole subtree.
  engine::Image* kid = MakeImage("kid", top->transform(), {0, 0}, {10, 10});
  EXPECT_EQ(Hit(p), kid);
  top->gameObject()->SetActive(false);
  EXPECT_EQ(Hit(p), below);
}

// Destroy takes effect at the end of the frame, but what goes this frame is already out of the pointer's
// reach, with everything under it, however it came to be there.
TEST_F(RaycastTest, WhatGoesThisFrameIsMissedWithItsSubtree) {
  struct Tree {
    engine::RectTransform* panel;  // covers nothing itself
    engine::Image* top;            // under the panel
    engine::Image* loose;          // beside the panel
  };
  struct Case {
    const char* name;
    // A std::function, since these lambdas capture the fixture to reach its scene and canvas.
    std::function<engine::Image*(Tree&)> go;  // the image that would be on top
    // Used twice: whether the pointer finds the image now, and whether the image still exists
    // after the frame.
    bool hit;
  };
  const std::vector<Case> cases{
      {"the object destroyed",
       [this](Tree& tree) {
         scene().Destroy(tree.top->gameObject());
         return tree.top;
       },
       false},
      {"its parent destroyed",
       [this](Tree& tree) {
         scene().Destroy(tree.panel->gameObject());
         return tree.top;
       },
       false},
      {"its graphic destroyed",
       [this](Tree& tree) {
         scene().Destroy(tree.top);
         return tree.top;
       },
       false},
      {"made under the parent after the parent's destroy",
       [this](Tree& tree) {
         scene().Destroy(tree.panel->gameObject());
         // The new image is itself never destroyed by name; only its place under the going panel
         // takes it out of reach.
         return MakeImage("late", tree.panel, {0, 0}, {50, 50});
       },
       false},
      {"moved under the parent after the parent's destroy",
       [this](Tree& tree) {
         scene().Destroy(tree.panel->gameObject());
         // As the panel's last child it would lie over the top image, so only the pending destroy
         // keeps it from being hit.
         tree.loose->transform()->SetParent(tree.panel, false);
         return tree.loose;
       },
       false},
      {"moved out from under the parent before it goes",
       [this](Tree& tree) {
         scene().Destroy(tree.panel->gameObject());
         // The destroy is still pending, so leaving the panel in time saves the image. With its
         // anchored position kept it is centred on the canvas, and as the last sibling it lies on
         // top.
         tree.top->transform()->SetParent(canvas->transform(), false);
         return tree.top;
       },
       true},
  };
  const Vector2 p{500, 500};
  engine::Image* below = MakeImage("below", canvas->transform(), {0, 0}, {300, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree{engine::CreateUiObject(scene(), "panel", canvas->transform()), nullptr, nullptr};
    tree.panel->SetSizeDelta({300, 300});
    tree.top = MakeImage("top", tree.panel, {0, 0}, {100, 100});
    tree.loose = MakeImage("loose", canvas->transform(), {0, 0}, {100, 100});
    tree.loose->transform()->SetSiblingIndex(0);  // under the rest until it moves
    // Without this a later miss could come from a badly built tree rather than from the destroy.
    ASSERT_EQ(Hit(p), tree.top);
    engine::Image* image = c.go(tree);
    EXPECT_EQ(Hit(p), c.hit ? image : below);
    // The reference is taken before the frame runs, as the raw pointer may dangle afterwards,
    // while the reference then reads null.
    const engine::Ref<engine::Image> left(image);
    Frames(1);
    EXPECT_EQ(left.get() != nullptr, c.hit) << "what was missed is gone, what was hit stays";
    // What a case left alive is cleared by name. The top image is a child of the canvas only when
    // it was moved out; otherwise it goes with its panel.
    for (const char* name : {"panel", "top", "loose"})
      if (engine::Transform* t = canvas->transform()->Find(name)) scene().Destroy(t->gameObject());
    Frames(1);
    ASSERT_EQ(Hit(p), below);
  }
}

TEST_F(RaycastTest, HigherSortingOrderCanvasesTakeThePointerFirst) {
  engine::Image* low = MakeImage("low", canvas->transform(), {0, 0}, {200, 200});
  engine::Canvas* front = MakeCanvas("Front", 5);
  engine::Canvas* back = MakeCanvas("Back", -1);  // made last but drawn first
  engine::Image* onFront = MakeImage("onFront", front->transform(), {0, 0}, {100, 100});
  engine::Image* onBack = MakeImage("onBack", back->transform(), {0, 0}, {400, 400});
  // Around the centre the front image spans 450 to 550, the low one 400 to 600 and the back one
  // 300 to 700, so each step outwards uncovers the next canvas.
  EXPECT_EQ(Hit({500, 500}), onFront);
  EXPECT_EQ(Hit({580, 500}), low);
  EXPECT_EQ(Hit({680, 500}), onBack);
  // Now below the back canvas (-1) as well, and read without a frame in between.
  front->sortingOrder = -5;
  EXPECT_EQ(Hit({500, 500}), low);
  // Equal orders: the later canvas of the scene is on top.
  front->sortingOrder = 0;
  EXPECT_EQ(Hit({500, 500}), onFront);
  front->SetEnabled(false);
  EXPECT_EQ(Hit({500, 500}), low);
}

TEST_F(RaycastTest, AFullScreenBlockerSwallowsEveryPointAndTextCountsToo) {
  engine::Image* button = MakeImage("button", canvas->transform(), {0, 0}, {200, 80});
  engine::RectTransform* blockRt = engine::CreateUiObject(scene(), "block", canvas->transform());
  // Anchors at opposite corners with no size delta make the rectangle the canvas's own, 1000 x
  // 1000, whatever the screen size.
  blockRt->SetAnchors({0, 0}, {1, 1});
  blockRt->SetSizeDelta({0, 0});
  auto* block = blockRt->gameObject()->AddComponent<engine::Image>();
  // Fully transparent, yet it takes the pointer.
  block->color = {0, 0, 0, 0};
  for (const Vector2 p : {Vector2{500, 500}, Vector2{0, 0}, Vector2{999, 999}, Vector2{1, 998}})
    EXPECT_EQ(Hit(p), block);
  blockRt->gameObject()->SetActive(false);
  EXPECT_EQ(Hit({500, 500}), button);
  auto* label = engine::CreateUiObject(scene(), "label", button->transform())
                    ->gameObject()
                    ->AddComponent<engine::Text>();
  label->rectTransform()->SetSizeDelta({200, 80});
  // The label is given no string: its rectangle is enough to take the pointer from the button
  // beneath.
  EXPECT_EQ(Hit({500, 500}), label);
}

TEST_F(RaycastTest, AMaskHidesItsChildrenOutsideItsRectangle) {
  engine::Image* behind = MakeImage("behind", canvas->transform(), {0, 0}, {800, 800});
  engine::Image* viewport = MakeImage("viewport", canvas->transform(), {0, 0}, {200, 200});
  viewport->gameObject()->AddComponent<engine::Mask>();
  // Centred at y 650 and 200 high, the row spans 550 to 750, while the mask ends at 600.
  engine::Image* row = MakeImage("row", viewport->transform(), {0, 150}, {100, 200});  // pokes out above
  EXPECT_EQ(Hit({500, 550}), row);
  EXPECT_EQ(Hit({500, 650}), behind);  // inside the row, outside the mask
  // The graphic's own test respects the mask too, not just the search over the scene.
  EXPECT_FALSE(row->Raycast({500, 650}));
  const auto clip = row->ClipRect();
  ASSERT_TRUE(clip.has_value());
  // The clip is the viewport's rectangle in world units, 400 to 600, not its overlap with the row.
  EXPECT_FLOAT_EQ(clip->y, 400);
  EXPECT_FLOAT_EQ(clip->yMax(), 600);
  viewport->gameObject()->GetComponent<engine::Mask>()->SetEnabled(false);
  EXPECT_EQ(Hit({500, 650}), row);
}

TEST_F(RaycastTest, ACanvasGroupThatBlocksNoRaycastsHidesItsSubtree) {
  engine::Image* below = MakeImage("below", canvas->transform(), {0, 0}, {200, 200});
  engine::Image* panel = MakeImage("panel", canvas->transform(), {0, 0}, {200, 200});
  engine::Image* inner = MakeImage("inner", panel->transform(), {0, 0}, {50, 50});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->alpha = 0.5F;
  EXPECT_EQ(Hit({500, 500}), below);
  // The group's alpha multiplies down to the child: 1 x 0.5.
  EXPECT_FLOAT_EQ(inner->EffectiveColor().a, 0.5F);
  group->blocksRaycasts = true;
  // Alpha is still 0.5 here, so the flag alone decides about the pointer.
  EXPECT_EQ(Hit({500, 500}), inner);
}

TEST_F(RaycastTest, AFramePoppingInFromAFlatScaleTakesNoPointerUntilItGrows) {
  engine::Image* below = MakeImage("below", canvas->transform(), {0, 0}, {400, 400});
  engine::Image* frame = MakeImage("frame", canvas->transform(), {0, 0}, {300, 300});
  frame->transform()->SetLocalScale({1, 0, 1});
  EXPECT_EQ(Hit({500, 500}), below);
  frame->transform()->SetLocalScale({1, 0.5F, 1});
  // At half scale the frame's 300 units of height become 150, from 425 to 575.
  EXPECT_EQ(Hit({500, 560}), frame);
  EXPECT_EQ(Hit({500, 660}), below);
}

}  // namespace
}  // namespace brew::testing

namespace brew::testing {
namespace {

// The root canvases are kept between raycasts; every change of the hierarchy's shape must reach them.
TEST_F(RaycastTest, TheRootCanvasesFollowEveryChangeOfTheHierarchy) {
  using engine::Canvas;
  using Roots = std::vector<Canvas*>;
  // Fetches the list anew at each use, so every check goes through the kept canvases.
  auto roots = [this] { return Canvas::RootCanvases(scene()); };
  Canvas* top = MakeCanvas("Top", 5);
  // Lowest sorting order first, so the last entry is the one on top.
  EXPECT_EQ(roots(), (Roots{canvas, top}));

  // Sorting order and activity are read at every call.
  top->sortingOrder = -1;
  EXPECT_EQ(roots(), (Roots{top, canvas}));
  top->gameObject()->SetActive(false);
  EXPECT_EQ(roots(), (Roots{canvas}));
  top->gameObject()->SetActive(true);

  // A canvas moved under another one is nested, not a root; moved out again, a root.
  top->transform()->SetParent(canvas->transform());
  EXPECT_EQ(roots(), (Roots{canvas}));
  top->transform()->SetParent(nullptr);
  EXPECT_EQ(roots(), (Roots{top, canvas}));

  // A canvas added above an existing one, or removed, or a new canvas object.
  engine::RectTransform* holder = engine::CreateUiObject(scene(), "Holder");
  engine::Canvas* inner =
      engine::CreateUiObject(scene(), "Inner", holder)->gameObject()->AddComponent<Canvas>();
  // Inner ties with the fixture's canvas on sorting order and comes later in the scene, so it
  // follows it. Its holder has no canvas yet, which leaves it a root.
  EXPECT_EQ(roots(), (Roots{top, canvas, inner}));
  Canvas* outer = holder->gameObject()->AddComponent<Canvas>();
  // The holder's new canvas makes inner a nested one, though inner itself was not touched.
  EXPECT_EQ(roots(), (Roots{top, canvas, outer}));
  scene().Destroy(outer);
  // Removing a component waits for the end of the frame; inner is expected back as a root after
  // that.
  Frames(1);
  EXPECT_EQ(roots(), (Roots{top, canvas, inner}));
  scene().Destroy(holder->gameObject());
  EXPECT_EQ(roots(), (Roots{top, canvas}));  // going: no longer raycast
  Frames(1);
  EXPECT_EQ(roots(), (Roots{top, canvas}));
}

}  // namespace
}  // namespace brew::testing
