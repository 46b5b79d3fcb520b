// Layout groups and the size fitter: children in sibling order, padding, spacing, alignment.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::Vector2;

// Screen 1000 x 1000, one canvas at factor 1; the group is a 300 x 400 box in the middle.
class LayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(1000, 1000);
    canvas = MakeCanvas("Canvas");
    box = MakeImage("box", canvas->transform(), {0, 0}, {300, 400})->rectTransform();
  }
  engine::RectTransform* Child(const char* name, Vector2 size, Vector2 pivot = {0.5F, 0.5F}) {
    return MakeImage(name, box, {0, 0}, size, {0.5F, 0.5F}, pivot)->rectTransform();
  }
  // A child's upper-left corner from the box's: x rightwards, y downwards.
  [[nodiscard]] Vector2 Offset(const engine::RectTransform* r) const {
    const engine::Rect b = box->WorldRect();
    const engine::Rect c = r->WorldRect();
    return {c.x - b.x, b.yMax() - c.yMax()};
  }
  [[nodiscard]] static Vector2 Size(const engine::RectTransform* r) {
    return {r->WorldRect().width, r->WorldRect().height};
  }

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* box = nullptr;
};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3F) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3F) << what;
}

struct PlacementCase {
  const char* name;
  bool vertical;
  engine::TextAnchor alignment;
  bool fillAcross;
  std::vector<Vector2> offsets;  // of the three active children
  std::vector<Vector2> sizes;
};

// Padding left 10, right 20, top 30, bottom 40 (room 270 x 330), spacing 5; children 100 x 50,
// 80 x 60, a hidden one, 120 x 40 (pivots differ: a pivot never moves the laid-out box).
const PlacementCase kPlacements[] = {
    {"column, upper left",
     true,
     engine::TextAnchor::UpperLeft,
     false,
     {{10, 30}, {10, 85}, {10, 150}},
     {{100, 50}, {80, 60}, {120, 40}}},
    {"column, centred both ways",
     true,
     engine::TextAnchor::MiddleCenter,
     false,
     {{95, 30 + 85}, {105, 85 + 85}, {85, 150 + 85}},  // 160 of 330 used: 85 above
     {{100, 50}, {80, 60}, {120, 40}}},
    {"column, lower right, filling across",
     true,
     engine::TextAnchor::LowerRight,
     true,
     {{10, 30 + 170}, {10, 85 + 170}, {10, 150 + 170}},
     {{270, 50}, {270, 60}, {270, 40}}},
    {"row, upper left",
     false,
     engine::TextAnchor::UpperLeft,
     false,
     {{10, 30}, {115, 30}, {200, 30}},
     {{100, 50}, {80, 60}, {120, 40}}},
    {"row, middle right",  // 310 of 270 used: the row overflows at the end, never the start
     false,
     engine::TextAnchor::MiddleRight,
     false,
     {{10, 30 + 140}, {115, 30 + 135}, {200, 30 + 145}},
     {{100, 50}, {80, 60}, {120, 40}}},
    {"row, filling across",
     false,
     engine::TextAnchor::UpperCenter,
     true,
     {{10, 30}, {115, 30}, {200, 30}},
     {{100, 330}, {80, 330}, {120, 330}}},
};

TEST_F(LayoutTest, ChildrenLieInSiblingOrderWithinThePaddingSpacedAndAligned) {
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    for (engine::Transform* t : std::vector<engine::Transform*>(box->children()))
      scene().Destroy(t->gameObject());
    Frames(1);
    engine::LayoutGroup* group = c.vertical
                                     ? static_cast<engine::LayoutGroup*>(
                                           box->gameObject()->AddComponent<engine::VerticalLayoutGroup>())
                                     : box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childAlignment = c.alignment;
    group->fillAcross = c.fillAcross;
    const std::vector<engine::RectTransform*> kids{Child("a", {100, 50}), Child("b", {80, 60}, {0, 1}),
                                                   Child("hidden", {50, 50}), Child("c", {120, 40}, {1, 0})};
    kids[2]->gameObject()->SetActive(false);
    Frames(1);
    const engine::RectTransform* shown[] = {kids[0], kids[1], kids[3]};
    for (int i = 0; i < 3; ++i) {
      ExpectNear(Offset(shown[i]), c.offsets[static_cast<std::size_t>(i)],
                 shown[i]->gameObject()->name.c_str());
      ExpectNear(Size(shown[i]), c.sizes[static_cast<std::size_t>(i)], shown[i]->gameObject()->name.c_str());
    }
    scene().Destroy(group);
    Frames(1);
  }
}

TEST_F(LayoutTest, TheLayoutFollowsShownChildrenNewSizesAndANewSiblingOrder) {
  auto* group = box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->spacing = 10;
  engine::RectTransform* a = Child("a", {100, 50});
  engine::RectTransform* b = Child("b", {100, 50});
  engine::RectTransform* c = Child("c", {100, 50});
  b->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FLOAT_EQ(Offset(c).x, 110);
  b->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(Offset(b).x, 110);
  EXPECT_FLOAT_EQ(Offset(c).x, 220);
  a->SetSizeDelta({40, 50});
  c->SetSiblingIndex(0);  // the storage strip reorders its slots this way
  Frames(1);
  EXPECT_FLOAT_EQ(Offset(c).x, 0);
  EXPECT_FLOAT_EQ(Offset(a).x, 110);
  EXPECT_FLOAT_EQ(Offset(b).x, 160);
  // A bought catalog entry is destroyed: the ones after it close up in the same frame.
  scene().Destroy(a->gameObject());
  group->Apply();
  EXPECT_FLOAT_EQ(Offset(b).x, 110);
}

TEST_F(LayoutTest, AFitterSizesTheElementToItsChildrenOnTheFittedAxesOnly) {
  struct Case {
    engine::ContentSizeFitter::FitMode x, y;
    Vector2 size;
  };
  using Fit = engine::ContentSizeFitter::FitMode;
  // Column: padding 10 + 20 across, 30 + 40 along; children 100 x 50 and 120 x 40, spacing 5.
  const Case cases[] = {{Fit::Unconstrained, Fit::PreferredSize, {300, 165}},
                        {Fit::PreferredSize, Fit::Unconstrained, {150, 400}},
                        {Fit::PreferredSize, Fit::PreferredSize, {150, 165}},
                        {Fit::Unconstrained, Fit::Unconstrained, {300, 400}}};
  auto* group = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  auto* fitter = box->gameObject()->AddComponent<engine::ContentSizeFitter>();
  Child("a", {100, 50});
  Child("b", {120, 40});
  for (const Case& c : cases) {
    box->SetSizeDelta({300, 400});
    fitter->horizontalFit = c.x;
    fitter->verticalFit = c.y;
    group->Apply();
    ExpectNear(Size(box), c.size, "fitted size");
  }
  // The fitted box keeps its pivot in place and its first child at the padding.
  box->SetPivot({0.5F, 1});
  box->SetAnchoredPosition({0, 200});
  fitter->verticalFit = Fit::PreferredSize;
  Child("c", {50, 100});
  Frames(1);
  EXPECT_FLOAT_EQ(Size(box).y, 270);
  EXPECT_FLOAT_EQ(box->WorldRect().yMax(), 700);
  EXPECT_FLOAT_EQ(Offset(box->GetChild(0)->gameObject()->GetComponent<engine::Image>()->rectTransform()).y,
                  30);
}

}  // namespace
}  // namespace brew::testing
