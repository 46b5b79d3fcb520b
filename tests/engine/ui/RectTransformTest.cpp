#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.x, x0, 1e-3F);
  EXPECT_NEAR(r.y, y0, 1e-3F);
  EXPECT_NEAR(r.xMax(), x1, 1e-3F);
  EXPECT_NEAR(r.yMax(), y1, 1e-3F);
}

struct LayoutCase {
  const char* name;
  Vector2 parentPivot;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // world corners of the child (lower-left and size)
};

// The parent is a 400 x 300 rectangle whose pivot sits at the world origin.
const LayoutCase kLayoutCases[] = {
    {"centred",
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0, 0},
     {100, 50},
     {-50, -25, 100, 50}},
    {"moved from the centre",
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {30, -20},
     {100, 50},
     {-20, -45, 100, 50}},
    {"lower-left anchor and pivot",
     {0.5F, 0.5F},
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {-190, -130, 100, 50}},
    {"upper-right anchor and pivot",
     {0.5F, 0.5F},
     {1, 1},
     {1, 1},
     {1, 1},
     {-5, -5},
     {20, 20},
     {175, 125, 20, 20}},
    {"off-centre pivot",
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.25F, 0.75F},
     {0, 0},
     {40, 40},
     {-10, -30, 40, 40}},
    {"full stretch", {0.5F, 0.5F}, {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {-200, -150, 400, 300}},
    {"stretch with a 10 px inset",
     {0.5F, 0.5F},
     {0, 0},
     {1, 1},
     {0.5F, 0.5F},
     {0, 0},
     {-20, -20},
     {-190, -140, 380, 280}},
    {"horizontal stretch along the bottom",
     {0.5F, 0.5F},
     {0, 0},
     {1, 0},
     {0.5F, 0},
     {0, 10},
     {-20, 40},
     {-190, -140, 380, 40}},
    {"right half, pivot at its left edge",
     {0.5F, 0.5F},
     {0.5F, 0},
     {1, 1},
     {0, 0.5F},
     {5, 0},
     {0, 0},
     {5, -150, 200, 300}},
    {"parent pivot at its lower-left",
     {0, 0},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0.5F, 0.5F},
     {0, 0},
     {100, 100},
     {150, 100, 100, 100}},
    {"parent pivot at its upper-right, child anchored at its lower-left",
     {1, 1},
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 10},
     {-400, -300, 10, 10}},
};

TEST_F(UiTest, AnchorsPivotsAndOffsetsPlaceTheChildInItsParent) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = engine::CreateUiObject(scene(), "parent");
    parent->SetPivot(c.parentPivot);
    parent->SetSizeDelta({400, 300});
    parent->SetAnchoredPosition({0, 0});
    RectTransform* child = engine::CreateUiObject(scene(), "child", parent);
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    const auto corners = child->GetWorldCorners();
    ExpectRect(child->WorldRect(), c.expected.x, c.expected.y, c.expected.xMax(), c.expected.yMax());
    // Corners go lower-left, upper-left, upper-right, lower-right.
    EXPECT_NEAR(corners[1].y, c.expected.yMax(), 1e-3F);
    EXPECT_NEAR(corners[1].x, c.expected.x, 1e-3F);
    EXPECT_NEAR(corners[3].x, c.expected.xMax(), 1e-3F);
    EXPECT_NEAR(corners[3].y, c.expected.y, 1e-3F);
    // The local rect has the same size, relative to the pivot.
    EXPECT_NEAR(child->rect().width, c.expected.width, 1e-3F);
    EXPECT_NEAR(child->rect().x, -c.pivot.x * c.expected.width, 1e-3F);
    scene().Destroy(parent->gameObject());
    Frames(1);
  }
}

TEST_F(UiTest, OffsetsMoveOneCornerAndKeepTheOther) {
  RectTransform* parent = engine::CreateUiObject(scene(), "parent");
  parent->SetSizeDelta({400, 300});
  RectTransform* child = engine::CreateUiObject(scene(), "child", parent);
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  child->SetOffsetMin({10, 20});
  ExpectRect(child->WorldRect(), -190, -130, 200, 150);
  child->SetOffsetMax({-30, -40});
  ExpectRect(child->WorldRect(), -190, -130, 170, 110);
  EXPECT_EQ(child->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child->offsetMax(), (Vector2{-30, -40}));
  // With a pivot off the centre the corners still land where the offsets say.
  child->SetPivot({0, 1});
  child->SetOffsetMin({0, 0});
  child->SetOffsetMax({0, 0});
  ExpectRect(child->WorldRect(), -200, -150, 200, 150);
}

// A frame stretched over the parent less 10 on every side, and a 10 x 10 badge in its upper-right
// corner.
struct FrameWithBadge {
  RectTransform* frame;
  RectTransform* badge;
};
FrameWithBadge MakeFrameWithBadge(engine::Scene& scene, engine::Transform* parent) {
  RectTransform* frame = engine::CreateUiObject(scene, "frame", parent);
  frame->SetAnchors({0, 0}, {1, 1});
  frame->SetSizeDelta({-20, -20});
  RectTransform* badge = engine::CreateUiObject(scene, "badge", frame);
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({10, 10});
  return {frame, badge};
}

TEST_F(UiTest, ResizingAParentCarriesStretchedAndAnchoredChildren) {
  RectTransform* parent = engine::CreateUiObject(scene(), "parent");
  parent->SetSizeDelta({400, 300});
  const auto [fill, corner] = MakeFrameWithBadge(scene(), parent);
  parent->SetSizeDelta({600, 500});
  ExpectRect(fill->WorldRect(), -290, -240, 290, 240);
  ExpectRect(corner->WorldRect(), 280, 230, 290, 240);
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UiTest, AWorldMoveOfARectangleBecomesItsAnchoredPosition) {
  RectTransform* parent = engine::CreateUiObject(scene(), "parent");
  parent->SetSizeDelta({400, 300});
  RectTransform* child = engine::CreateUiObject(scene(), "child", parent);
  child->SetAnchors({0, 0}, {0, 0});
  child->SetSizeDelta({10, 10});
  // Through the plain Transform, as a world-space tween moves it.
  engine::Transform* plain = child;
  plain->SetPosition({50, 60, 0});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{250, 210}));
  parent->SetSizeDelta({800, 600});  // the anchor moves; the anchored position stays
  EXPECT_EQ(child->anchoredPosition(), (Vector2{250, 210}));
  EXPECT_NEAR(child->position().x, -400 + 250, 1e-3F);

  engine::MoveY(child, 0, 0.5F);
  Seconds(1);
  EXPECT_NEAR(child->position().y, 0, 1e-3F);
  EXPECT_NEAR(child->anchoredPosition().y, 300, 1e-3F);
}

TEST_F(UiTest, AnElementMadeAtTheRootKeepsItsAnchoredPositionWhenPutUnderAParent) {
  RectTransform* parent = engine::CreateUiObject(scene(), "parent");
  parent->SetSizeDelta({400, 300});
  RectTransform* item = engine::CreateUiObject(scene(), "item");
  item->SetAnchors({0, 0}, {0, 0});
  item->SetSizeDelta({20, 20});
  item->SetAnchoredPosition({30, 40});
  item->SetParent(parent, false);  // as a template is made under a parent
  EXPECT_EQ(item->anchoredPosition(), (Vector2{30, 40}));
  ExpectRect(item->WorldRect(), -180, -120, -160, -100);
}

TEST_F(UiTest, AMovedElementIsPlacedUnderItsNewParentByTheFirstQueryOrTheCanvasFrame) {
  SetScreen(1000, 1000);
  engine::Canvas* canvas = MakeCanvas("Canvas");  // factor 1: the canvas's centre is (500, 500)
  RectTransform* small = MakeImage("small", canvas->transform(), {0, 0}, {400, 300})->rectTransform();
  RectTransform* big = MakeImage("big", canvas->transform(), {0, 0}, {800, 600})->rectTransform();
  const auto [frame, badge] = MakeFrameWithBadge(scene(), small);
  ExpectRect(badge->WorldRect(), 680, 630, 690, 640);

  // A query of the badge places the frame, whose parent changed, and the badge with it.
  frame->SetParent(big, false);
  ExpectRect(badge->WorldRect(), 880, 780, 890, 790);
  // Without a query the canvas places what moved by the end of the frame.
  frame->SetParent(small, false);
  Frames(1);
  EXPECT_EQ(badge->localPosition().xy(), (Vector2{190, 140}));
  // Moved into a hidden panel, it is placed once the panel shows.
  big->gameObject()->SetActive(false);
  frame->SetParent(big, false);
  Frames(1);
  big->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(badge->localPosition().xy(), (Vector2{390, 290}));
  ExpectRect(badge->WorldRect(), 880, 780, 890, 790);
}

// A new parent that happens to take the place in memory of the element's last one is still a new
// parent: the element is placed under it. (Whether the allocator hands the place out again is its
// own affair; the check runs whenever it does.)
TEST_F(UiTest, AnElementMovedUnderANewParentWhereItsOldOneLayIsPlacedUnderTheNewOne) {
  SetScreen(1000, 1000);
  engine::Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* holder = engine::CreateUiObject(scene(), "holder", canvas->transform());
  holder->gameObject()->SetActive(false);
  bool reused = false;
  for (int attempt = 0; attempt < 8 && !reused && !HasFailure(); ++attempt) {
    RectTransform* old = MakeImage("old", canvas->transform(), {0, 0}, {400, 300})->rectTransform();
    RectTransform* item = engine::CreateUiObject(scene(), "item", old);
    item->SetAnchors({0, 0}, {0, 0});
    item->SetSizeDelta({20, 20});
    item->SetAnchoredPosition({30, 40});
    ExpectRect(item->WorldRect(), 320, 380, 340, 400);  // placed under the old parent
    // Put away unplaced (the holder is hidden), and the old parent goes.
    item->SetParent(holder, false);
    const void* oldPlace = old;
    scene().Destroy(old->gameObject());
    Frames(1);
    RectTransform* fresh = MakeImage("fresh", canvas->transform(), {0, 0}, {800, 600})->rectTransform();
    reused = static_cast<const void*>(fresh) == oldPlace;
    item->SetParent(fresh, false);
    ExpectRect(item->WorldRect(), 120, 230, 140, 250);
    scene().Destroy(item->gameObject());
    scene().Destroy(fresh->gameObject());
    Frames(1);
  }
  if (!reused) GTEST_SKIP() << "the allocator never gave the old parent's place to the new one";
}

// Where the layout puts an element under its parent now (the parent's rectangle, the anchors, the
// pivot and the anchored position), without placing anything.
Vector2 LaidOut(const RectTransform& r) {
  const RectTransform* p = r.parentRect();
  if (p == nullptr) return r.localPosition().xy();
  const Rect pr = p->rect();
  return Vector2{pr.x + pr.width * engine::Lerp(r.anchorMin().x, r.anchorMax().x, r.pivot().x),
                 pr.y + pr.height * engine::Lerp(r.anchorMin().y, r.anchorMax().y, r.pivot().y)} +
         r.anchoredPosition();
}

// Every element the canvas frame reaches (through shown rectangles) sits where its layout says.
void ExpectLaidOut(const RectTransform& r, int step) {
  if (!r.gameObject()->activeSelf()) return;
  ASSERT_NEAR(r.localPosition().x, LaidOut(r).x, 1e-3F) << r.gameObject()->name << " at step " << step;
  ASSERT_NEAR(r.localPosition().y, LaidOut(r).y, 1e-3F) << r.gameObject()->name << " at step " << step;
  for (const engine::Transform* c : r.children())
    if (const RectTransform* child = engine::AsRect(c)) ExpectLaidOut(*child, step);
}

TEST_F(UiTest, TheCanvasFramePlacesEveryShownElementThroughMovesSwitchesAndCreations) {
  // Elements made bare (not yet placed), moved between parents of other sizes, under hidden panels
  // and deep inside them, switched on and off, destroyed: at the end of each frame every shown one
  // is placed.
  SetScreen(1000, 1000);
  engine::Canvas* canvas = MakeCanvas("Canvas");
  auto* top = engine::AsRect(canvas->transform());
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<engine::Ref<RectTransform>> live;
    int made = 0;
    auto make = [&](engine::Transform* parent) {
      RectTransform* r = engine::CreateUiObject(scene(), "r" + std::to_string(made++), parent);
      if (pick(2) == 0) {  // otherwise left bare, as a template's element arrives
        r->SetAnchors({0.1F * static_cast<float>(pick(5)), 0.1F * static_cast<float>(pick(5))},
                      {0.5F + 0.1F * static_cast<float>(pick(5)), 1});
        r->SetSizeDelta({static_cast<float>(10 * pick(30)), static_cast<float>(10 * pick(30))});
        r->SetAnchoredPosition({static_cast<float>(pick(50)), static_cast<float>(pick(50))});
      }
      live.emplace_back(r);
    };
    for (int i = 0; i < 6; ++i) make(top);
    for (int step = 0; step < 500; ++step) {
      const int n = static_cast<int>(live.size());
      RectTransform* a = live[static_cast<std::size_t>(pick(n))].get();
      RectTransform* b = live[static_cast<std::size_t>(pick(n))].get();
      ASSERT_TRUE(a != nullptr && b != nullptr);
      switch (pick(8)) {
        case 0:
        case 1:
          a->gameObject()->SetActive(!a->gameObject()->activeSelf());
          break;
        case 2:
        case 3:
          a->SetParent(pick(5) == 0 ? static_cast<engine::Transform*>(top) : b, pick(3) == 0);
          break;
        case 4:
          make(pick(4) == 0 ? static_cast<engine::Transform*>(top) : a);
          break;
        case 5:
          if (n > 6) scene().Destroy(a->gameObject());
          break;
        case 6:
          b->SetSizeDelta({static_cast<float>(10 * pick(40)), static_cast<float>(10 * pick(40))});
          break;
        default:
          Frames(1);
          ExpectLaidOut(*top, step);
          break;
      }
      std::erase_if(live, [](const engine::Ref<RectTransform>& r) { return !r; });
      while (live.size() < 6) make(top);
    }
    for (const auto& ref : live)
      if (RectTransform* r = ref.get(); r != nullptr && r->parent() == top) scene().Destroy(r->gameObject());
    Frames(1);
  }
}

TEST_F(UiTest, ScaleAndRotationOfAncestorsReachTheCornersAndTheHitTest) {
  RectTransform* parent = engine::CreateUiObject(scene(), "parent");
  parent->SetSizeDelta({100, 100});
  parent->SetLocalScale({2, 0.5F, 1});
  RectTransform* child = engine::CreateUiObject(scene(), "child", parent);
  child->SetSizeDelta({10, 10});
  child->SetAnchoredPosition({10, 0});
  ExpectRect(child->WorldRect(), 10, -2.5F, 30, 2.5F);
  EXPECT_TRUE(child->ContainsWorldPoint({29, 2}));
  EXPECT_FALSE(child->ContainsWorldPoint({31, 0}));
  parent->SetLocalScale({1, 0, 1});  // a frame popping in from a flat Y
  EXPECT_FALSE(child->ContainsWorldPoint({10, 0}));
  parent->SetLocalScale({1, 1, 1});
  parent->SetLocalRotation(90);
  ExpectRect(child->WorldRect(), -5, 5, 5, 15);
}

// The placement stamp of a leaf changes with every change along its chain, also with a run of changes
// between two reads and when a rectangle above changes shape without moving anything, and stays the same
// for what leaves the leaf's placement as it was.
TEST_F(UiTest, ThePlacementStampChangesWithEveryChangeAlongTheChain) {
  RectTransform* root = engine::CreateUiObject(scene(), "root");
  RectTransform* middle = engine::CreateUiObject(scene(), "middle", root);
  RectTransform* leaf = engine::CreateUiObject(scene(), "leaf", middle);
  engine::Transform* sibling = scene().CreateGameObject("sibling", middle)->transform();
  engine::Transform* below = scene().CreateGameObject("below", leaf)->transform();
  root->SetSizeDelta({200, 200});
  middle->SetAnchors({0, 0}, {1, 1});  // stretched over the root: it grows with it, standing still
  middle->SetSizeDelta({0, 0});
  using engine::Vector3;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool changes;
  };
  const Case cases[] = {
      {"the root moved",
       [&] {
         root->SetLocalPosition(root->localPosition() + Vector3{3, 0, 0});
       },
       true},
      {"the root turned", [&] { root->SetLocalRotation(root->localRotation() + 10); }, true},
      {"the root scaled",
       [&] {
         root->SetLocalScale({2, 2, 1});
       },
       true},
      {"the middle moved",
       [&] {
         middle->SetAnchoredPosition({5, 5});
       },
       true},
      {"the root moved twice",
       [&] {
         root->SetLocalPosition(root->localPosition() + Vector3{1, 0, 0});
         root->SetLocalPosition(root->localPosition() + Vector3{1, 0, 0});
       },
       true},
      {"the root's rectangle grown",
       [&] {
         root->SetSizeDelta({300, 260});
       },
       true},
      {"the leaf under the sibling", [&] { leaf->SetParent(sibling); }, true},
      {"the sibling moved, the leaf beneath",
       [&] {
         sibling->SetLocalPosition({7, 7, 0});
       },
       true},
      {"the leaf back under the middle", [&] { leaf->SetParent(middle); }, true},
      {"the sibling moved",
       [&] {
         sibling->SetLocalPosition({9, 9, 0});
       },
       false},
      {"the object below the leaf moved",
       [&] {
         below->SetLocalPosition({4, 4, 0});
       },
       false},
      {"the root's place written again", [&] { root->SetLocalPosition(root->localPosition()); }, false},
      {"the chain read",
       [&] {
         (void)leaf->position();
         (void)leaf->TransformPoint({1, 1, 0});
         (void)middle->WorldRect();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = leaf->placementStamp();
    c.change();
    EXPECT_EQ(leaf->placementStamp() != before, c.changes);
  }
  // A change far above reaches the leaf also when only the middle was read since the last change.
  const std::uint64_t before = leaf->placementStamp();
  root->SetLocalPosition(root->localPosition() + Vector3{2, 0, 0});
  (void)middle->position();
  const std::uint64_t between = leaf->placementStamp();
  EXPECT_NE(between, before);
  root->SetLocalRotation(root->localRotation() + 5);
  EXPECT_NE(leaf->placementStamp(), between);
}

}  // namespace
}  // namespace brew::testing
