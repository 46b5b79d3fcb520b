/*
 * Checks when a sprite counts as visible: its world box, made from size, scale, rotation and
 * pivot, has to overlap the main camera's view. The fixture places one camera per test, and the
 * tests move sprites, camera or zoom against it and ask isVisible or bounds again. No frame runs
 * in between, so both must answer from the present state and not from one stored at the last
 * frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::SpriteRenderer;
using engine::Vector3;

class SpriteVisibilityTest : public brew::testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The view reaches from -1.8125 to 3.8125 in x and from -23 to -13 in y. It lies away from the
    // origin so that ignoring the camera's position would show.
    cam = MakeCamera({1, -18, -10}, 5);  // 1080 x 1920: half width 2.8125
  }
  SpriteRenderer* MakeSprite(Vector3 position, engine::Vector2 size = {1, 1}) {
    engine::GameObject* g = Make("sprite");
    g->transform()->SetPosition(position);
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = "witch";
    s->size = size;
    return s;
  }
  engine::Camera* cam = nullptr;
};

struct EdgeCase {
  const char* label;
  float beyondEdge;  // the sprite's centre, measured outwards from the view's edge
  bool visible;
};

// A 1 x 1 sprite: half a unit on either side of its centre.
const EdgeCase kEdgeCases[] = {
    {"just inside", -0.51F, true},          {"straddling", 0.0F, true},     {"barely in", 0.49F, true},
    {"touching from outside", 0.5F, false}, {"just outside", 0.51F, false}, {"far outside", 40.0F, false},
};

// On the right edge at 3.8125, a centre 0.49 further out leaves the sprite's left side at 3.8025,
// still in view. At 0.5 the side lies on the edge itself, and mere touching counts as not visible.
// The edges are exact in binary floating point, so rounding does not tip that case.
TEST_F(SpriteVisibilityTest, AtEachEdgeOfTheView) {
  const engine::Rect view = cam->viewRect();
  const float cx = view.x + view.width / 2;
  const float cy = view.y + view.height / 2;
  struct Side {
    const char* name;
    Vector3 edge;     // the middle of the edge
    Vector3 outward;  // unit step out of the view
  };
  const Side sides[] = {{"left", {view.x, cy, 0}, {-1, 0, 0}},
                        {"right", {view.xMax(), cy, 0}, {1, 0, 0}},
                        {"top", {cx, view.yMax(), 0}, {0, 1, 0}},
                        {"bottom", {cx, view.y, 0}, {0, -1, 0}}};
  for (const Side& side : sides) {
    for (const EdgeCase& c : kEdgeCases) {
      SpriteRenderer* s = MakeSprite(side.edge + side.outward * c.beyondEdge);
      EXPECT_EQ(s->isVisible(), c.visible) << side.name << ", " << c.label;
      s->gameObject()->SetActive(false);
    }
  }
}

TEST_F(SpriteVisibilityTest, ACornerOverlapCountsAndADiagonalMissDoesNot) {
  const engine::Rect view = cam->viewRect();
  // Offsets of 0.4 on both axes leave a 0.1 x 0.1 overlap at the corner. At 0.6 on one axis the
  // box is clear of the view, however well the other axis overlaps.
  EXPECT_TRUE(MakeSprite({view.xMax() + 0.4F, view.yMax() + 0.4F, 0})->isVisible());
  EXPECT_FALSE(MakeSprite({view.xMax() + 0.6F, view.yMax() + 0.4F, 0})->isVisible());
  EXPECT_FALSE(MakeSprite({view.x - 0.4F, view.y - 0.6F, 0})->isVisible());
}

TEST_F(SpriteVisibilityTest, FollowsTheCameraAndItsZoom) {
  SpriteRenderer* s = MakeSprite({1, -10, 0});  // the view's top is at -13
  EXPECT_FALSE(s->isVisible());
  // The sprite covers y -10.5 to -9.5. Moved to -8 the camera sees -13 to -3, which holds it;
  // zoomed out to size 8 at -18 it sees up to -10, which takes in the sprite's lower half.
  cam->transform()->SetPosition({1, -8, -10});
  EXPECT_TRUE(s->isVisible());
  cam->transform()->SetPosition({1, -18, -10});
  cam->orthographicSize = 8;  // top at -10
  EXPECT_TRUE(s->isVisible());
}

TEST_F(SpriteVisibilityTest, SizeFollowsTheLossyScale) {
  engine::GameObject* parent = Make("parent");
  parent->transform()->SetLocalScale({2, -3, 1});  // a mirrored parent still covers the same box
  SpriteRenderer* s = MakeSprite({0, 0, 0}, {1.5F, 0.5F});
  s->transform()->SetParent(parent->transform(), false);
  s->transform()->SetLocalPosition({0, 0, 0});
  s->transform()->SetLocalScale({0.5F, 2, 1});
  // The sprite's local position is zero, so moving the parent last puts its centre at (4, -18).
  parent->transform()->SetPosition({4, -18, 0});
  const engine::Bounds b = s->bounds();
  EXPECT_NEAR(b.size().x, 1.5F, 1e-5);  // 1.5 x 2 x 0.5
  EXPECT_NEAR(b.size().y, 3.0F, 1e-5);  // 0.5 x 3 x 2
  EXPECT_NEAR(b.center.x, 4, 1e-5);
  // The view's right edge is at 3.8125: the scaled sprite reaches over it, an unscaled one would not.
  EXPECT_TRUE(s->isVisible());
  // The width is now 1.5 * 2 * 0.1 = 0.3, so the box starts at 3.85, just past the view's right
  // edge.
  s->transform()->SetLocalScale({0.1F, 2, 1});
  EXPECT_FALSE(s->isVisible());
}

TEST_F(SpriteVisibilityTest, RotationAndPivotPlaceTheBox) {
  SpriteRenderer* s = MakeSprite({0, 0, 0}, {4, 1});
  // The angle is in degrees. A quarter turn swaps the box's sides, 4 x 1 becoming 1 x 4, as the
  // bounds stay aligned to the axes.
  s->transform()->SetRotation(90);
  engine::Bounds b = s->bounds();
  EXPECT_NEAR(b.size().x, 1, 1e-4);
  EXPECT_NEAR(b.size().y, 4, 1e-4);
  s->transform()->SetRotation(0);
  // The pivot is a fraction of the size, measured from the lower left. With y at 0 the whole
  // height of 1 stands above the position.
  s->pivot = {0.5F, 0};  // feet at the position
  b = s->bounds();
  EXPECT_NEAR(b.min().y, 0, 1e-5);
  EXPECT_NEAR(b.max().y, 1, 1e-5);
}

TEST_F(SpriteVisibilityTest, NotVisibleWhenOffOrWithoutACamera) {
  SpriteRenderer* s = MakeSprite({1, -18, 0});
  // Each switch below is put back before the next one is tried, so this first check makes each
  // later change the single cause of the sprite not being visible.
  ASSERT_TRUE(s->isVisible());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isVisible());
  s->SetEnabled(true);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isVisible());
  s->gameObject()->SetActive(true);
  // The scene has no other camera, so disabling this one leaves no main camera and thus no view to
  // be in.
  cam->SetEnabled(false);
  EXPECT_FALSE(s->isVisible());
}

}  // namespace
