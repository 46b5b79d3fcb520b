// The safe area: the HUD's rectangle inset clear of the notch and the corners, the listed rectangles
// stretched back to the whole screen, in canvas units whatever the canvas's scale.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/screen/UISafeArea.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class UISafeAreaTest : public HeadlessFixture {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }
  // A canvas drawn at a constant factor, a full-screen rectangle with the safe area under it, and
  // one child that must cover the whole screen.
  void Build(int w, int h, engine::ScreenInsets insets, float canvasFactor) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    engine::Screen::safeAreaInsets = insets;
    LoadScene("safe", [&](engine::Scene& s) {
      RectTransform* canvasRect = engine::CreateUiObject(s, "Canvas");
      canvasRect->gameObject()->AddComponent<engine::Canvas>();
      scaler = canvasRect->gameObject()->AddComponent<engine::CanvasScaler>();
      scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
      scaler->SetScaleFactor(canvasFactor);
      panel = engine::CreateUiObject(s, "Panel", canvasRect);
      panel->SetAnchors({0, 0}, {1, 1});
      panel->SetSizeDelta({0, 0});
      full = engine::CreateUiObject(s, "Full", panel);
      full->SetAnchors({0, 0}, {1, 1});
      full->SetSizeDelta({0, 0});
      area = panel->gameObject()->AddComponent<UISafeArea>();
      area->fullRectTransform.emplace_back(full);
    });
  }
  engine::CanvasScaler* scaler = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* full = nullptr;
  UISafeArea* area = nullptr;
};

struct InsetCase {
  const char* what;
  int w, h;
  engine::ScreenInsets insets;
  float factor;
  Vector2 ownMin, ownMax;  // canvas units
};

const InsetCase kInsets[] = {
    {"the whole screen is safe", 1080, 2400, {}, 1, {0, 0}, {0, 0}},
    {"a notch of 80 px at the top", 1080, 2400, {0, 0, 0, 80}, 1, {0, 0}, {0, -80}},
    {"notch and home bar on a canvas drawn at twice the pixels",
     1080,
     2400,
     {0, 60, 0, 120},
     2,
     {0, 30},
     {0, -60}},
    {"rounded corners on every side at half size", 1080, 1920, {40, 20, 30, 50}, 0.5F, {80, 40}, {-60, -100}},
};

TEST_F(UISafeAreaTest, TheRectangleIsInsetInCanvasUnitsAndTheListedOnesCoverTheScreen) {
  for (const InsetCase& c : kInsets) {
    SCOPED_TRACE(c.what);
    Build(c.w, c.h, c.insets, c.factor);
    Frames(1);
    EXPECT_EQ(panel->offsetMin(), c.ownMin);
    EXPECT_EQ(panel->offsetMax(), c.ownMax);
    EXPECT_EQ(full->offsetMin(), (Vector2{-c.ownMin.x, -c.ownMin.y}));
    EXPECT_EQ(full->offsetMax(), (Vector2{-c.ownMax.x, -c.ownMax.y}));
    // On screen: the panel covers the safe area exactly, the listed rectangle the whole screen.
    const Rect safe = engine::Screen::safeArea();
    const Rect shown = panel->WorldRect();
    EXPECT_NEAR(shown.x, safe.x, 0.01F);
    EXPECT_NEAR(shown.y, safe.y, 0.01F);
    EXPECT_NEAR(shown.width, safe.width, 0.01F);
    EXPECT_NEAR(shown.height, safe.height, 0.01F);
    const Rect whole = full->WorldRect();
    EXPECT_NEAR(whole.x, 0, 0.01F);
    EXPECT_NEAR(whole.y, 0, 0.01F);
    EXPECT_NEAR(whole.width, static_cast<float>(c.w), 0.01F);
    EXPECT_NEAR(whole.height, static_cast<float>(c.h), 0.01F);
  }
}

TEST_F(UISafeAreaTest, ACanvasScaleSetAfterTheCreationStepStillLeavesTheInsetsTheirSizeOnScreen) {
  Build(1080, 2400, {0, 0, 0, 80}, 1);
  scaler->SetScaleFactor(1.25F);  // as the screen fitting does at the first frame
  Frames(1);
  EXPECT_EQ(panel->offsetMax(), (Vector2{0, -64}));
  EXPECT_NEAR(panel->WorldRect().yMax(), 2320, 0.01F);
}

// The canvas that drives the scale is the one above the rectangle now: after a move under another
// canvas, or once the canvas above has gone, the insets follow the scale of what is above them.
TEST_F(UISafeAreaTest, TheInsetsFollowTheCanvasAboveAfterTheChainChanges) {
  struct Case {
    const char* what;
    bool moveUnderOther;  // else the canvas above is taken off its object
    float top;            // the panel's top offset afterwards, canvas units
  };
  for (const Case& c : {Case{"moved under a canvas drawn at four times the pixels", true, -20},
                        Case{"the canvas above taken off", false, -80}}) {
    SCOPED_TRACE(c.what);
    Build(1080, 2400, {0, 0, 0, 80}, 2);
    RectTransform* other = engine::CreateUiObject(panel->gameObject()->scene(), "Other");
    other->gameObject()->AddComponent<engine::Canvas>();
    auto* otherScaler = other->gameObject()->AddComponent<engine::CanvasScaler>();
    otherScaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    otherScaler->SetScaleFactor(4);
    Frames(1);
    ASSERT_EQ(panel->offsetMax(), (Vector2{0, -40}));
    if (c.moveUnderOther) {
      panel->SetParent(other, false);
    } else {
      engine::GameObject* canvas = panel->parent()->gameObject();
      canvas->scene().Destroy(canvas->GetComponent<engine::CanvasScaler>());
      canvas->scene().Destroy(canvas->GetComponent<engine::Canvas>());
    }
    Frames(2);
    EXPECT_EQ(panel->offsetMax(), (Vector2{0, c.top}));
  }
}

TEST_F(UISafeAreaTest, TheInsetsAreTakenOnceWhenTheObjectIsMade) {
  Build(1080, 2400, {0, 0, 0, 80}, 1);
  engine::Screen::safeAreaInsets = {0, 0, 0, 200};
  Frames(2);
  EXPECT_EQ(panel->offsetMax(), (Vector2{0, -80}));
}

TEST(ScreenSafeArea, InsetsFollowTheScreenAndNeverLeaveLessThanNothing) {
  engine::Screen::Reset();
  engine::Screen::width = 1080;
  engine::Screen::height = 2400;
  EXPECT_EQ(engine::Screen::safeArea().height, 2400) << "on the desktop the whole window is safe";
  engine::Screen::safeAreaInsets = {10, 60, 20, 120};
  Rect r = engine::Screen::safeArea();
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 60);
  EXPECT_EQ(r.width, 1050);
  EXPECT_EQ(r.height, 2220);
  engine::Screen::width = 540;  // the window is made smaller
  engine::Screen::height = 960;
  r = engine::Screen::safeArea();
  EXPECT_EQ(r.width, 510);
  EXPECT_EQ(r.height, 780);
  engine::Screen::safeAreaInsets = {400, 700, 400, 700};
  r = engine::Screen::safeArea();
  EXPECT_GE(r.width, 0);
  EXPECT_GE(r.height, 0);
  EXPECT_LE(r.x + r.width, 540);
  EXPECT_LE(r.y + r.height, 960);
  engine::Screen::Reset();
}

}  // namespace
}  // namespace brew::testing
