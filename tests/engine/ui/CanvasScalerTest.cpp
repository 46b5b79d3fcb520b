/*
 * Checks how a canvas is scaled to the screen, with and without a CanvasScaler. A shared table of
 * screen sizes and scaler settings drives the first two tests: one compares the scale factor and
 * the canvas rectangle, the other turns a screen point into canvas units and expects a marker to
 * land back on it. The remaining tests resize the screen, move a parent object and set a constant
 * factor. The resize and parent tests run a frame before reading the result; the others read
 * straight after the setters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::CanvasScaler;
using engine::Vector2;

// One row holds the screen size, the scaler settings and the factor they should give. Under
// MatchWidthOrHeight, match 0 takes the width ratio and match 1 the height ratio.
struct ScalerCase {
  int width, height;
  Vector2 reference;
  float match;
  CanvasScaler::ScreenMatchMode mode;
  float factor;
};

// A 1080x2400 screen against 1080x1920 has ratios 1 and 1.25, so match 0 gives 1, match 1 gives
// 1.25 and 0.5 gives about 1.118. At 1440x1920 the ratios are 1.333 and 1: Expand takes the
// smaller, Shrink the larger. The factor must not be zero, because the first test divides by it.
const ScalerCase kScalerCases[] = {
    {1080, 1920, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
    {540, 960, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5F},
    {540, 960, {1080, 1920}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5F},
    {1080, 2400, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
    {1080, 2400, {1080, 1920}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.25F},
    // Half way is the geometric mean of the two ratios.
    {1080, 2400, {1080, 1920}, 0.5F, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, std::sqrt(1.25F)},
    {1440, 1920, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1440.0F / 1080.0F},
    {1440, 1920, {1080, 1920}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
    {1440, 1920, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::Expand, 1},
    {1440, 1920, {1080, 1920}, 0, CanvasScaler::ScreenMatchMode::Shrink, 1440.0F / 1080.0F},
    // A reference resolution grown by a fitting scale of 1.2 shrinks the interface by it.
    {1080, 1920, {1296, 2304}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1 / 1.2F},
    {1920, 1080, {1920, 1080}, 0.5F, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
};

TEST_F(UiTest, ScaleFactorFollowsScreenReferenceAndMatch) {
  for (const ScalerCase& c : kScalerCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " ref " << c.reference.x << "x"
                                      << c.reference.y << " match " << c.match);
    SetScreen(c.width, c.height);
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->SetReferenceResolution(c.reference);

    engine::RectTransform* rt = canvas->rectTransform();
    // No frame has run since the setters, so the factor has to be current as soon as it is read.
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4F);
    EXPECT_NEAR(rt->localScale().x, c.factor, 1e-4F);
    EXPECT_NEAR(rt->localScale().y, c.factor, 1e-4F);
    // The rectangle is in canvas units, before scaling: 1440 pixels at a factor of 1.333 make it
    // 1080 wide.
    EXPECT_NEAR(rt->rect().width, static_cast<float>(c.width) / c.factor, 1e-2F);
    EXPECT_NEAR(rt->rect().height, static_cast<float>(c.height) / c.factor, 1e-2F);
    // The canvas covers the screen exactly.
    const engine::Rect world = rt->WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-2F);
    EXPECT_NEAR(world.y, 0, 1e-2F);
    EXPECT_NEAR(world.xMax(), static_cast<float>(c.width), 1e-2F);
    EXPECT_NEAR(world.yMax(), static_cast<float>(c.height), 1e-2F);
    // The rows share one scene, so each canvas is destroyed and a frame run to remove it before
    // the next row.
    scene().Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(UiTest, AScreenPointTimesMultiplyScaleIsTheAnchoredPositionFromTheLowerLeftCorner) {
  for (const ScalerCase& c : kScalerCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    SetScreen(c.width, c.height);
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->SetReferenceResolution(c.reference);
    // Canvas units per pixel. At 540x960 the scale is 0.5, so this is 2 and the point (162, 768)
    // becomes the anchored position (324, 1536).
    const float multiplyScale = 1 / canvas->transform()->localScale().x;

    const Vector2 screenPoint{static_cast<float>(c.width) * 0.3F, static_cast<float>(c.height) * 0.8F};
    engine::Image* marker =
        MakeImage("marker", canvas->transform(), screenPoint * multiplyScale, {10, 10}, {0, 0});
    const engine::Rect r = marker->rectTransform()->WorldRect();
    EXPECT_NEAR(r.x + r.width / 2, screenPoint.x, 1e-2F);
    EXPECT_NEAR(r.y + r.height / 2, screenPoint.y, 1e-2F);
    scene().Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(UiTest, ACanvasFollowsAScreenResize) {
  SetScreen(1080, 1920);
  engine::Canvas* canvas = MakeCanvas("Canvas");
  // No reference resolution is set, so the expected 0.5 also depends on the scaler's defaults.
  canvas->gameObject()->AddComponent<CanvasScaler>();
  engine::Image* corner = MakeImage("corner", canvas->transform(), {-50, -50}, {100, 100}, {1, 1});
  Frames(1);
  SetScreen(540, 960);
  Frames(1);
  EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, 0.5F);
  // Read through the plain Transform: the frame's layout pass already placed it.
  const engine::Vector3 p = static_cast<engine::Transform*>(corner->rectTransform())->position();
  // The image sits 50 units in from the upper right corner, which at scale 0.5 is 25 pixels.
  EXPECT_NEAR(p.x, 540 - 25, 1e-3F);
  EXPECT_NEAR(p.y, 960 - 25, 1e-3F);
}

TEST_F(UiTest, ACanvasUnderAParentCoversTheScreenWhereverTheParentGoes) {
  SetScreen(1080, 1920);
  engine::GameObject* main = scene().CreateGameObject("Main");
  engine::Canvas* canvas = MakeCanvas("Canvas");
  canvas->transform()->SetParent(main->transform(), false);
  canvas->gameObject()->AddComponent<CanvasScaler>();
  Frames(1);
  for (const engine::Vector3 at : {engine::Vector3{300, -40, 0}, engine::Vector3{-120, 500, 0}}) {
    main->transform()->SetLocalPosition(at);
    Frames(1);
    // The parent's offset must not show here: the canvas still starts at the origin and measures
    // 1080x1920.
    const engine::Rect r = canvas->rectTransform()->WorldRect();
    EXPECT_NEAR(r.x, 0, 1e-2F);
    EXPECT_NEAR(r.y, 0, 1e-2F);
    EXPECT_NEAR(r.width, 1080, 1e-2F);
    EXPECT_NEAR(r.height, 1920, 1e-2F);
  }
}

TEST_F(UiTest, WithoutAScalerTheCanvasKeepsItsConstantFactor) {
  SetScreen(800, 600);
  engine::Canvas* canvas = MakeCanvas("Canvas");
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  // At factor 2 the 800 pixel wide screen holds only 400 canvas units.
  canvas->SetScaleFactor(2);
  EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 400);
}

}  // namespace
}  // namespace brew::testing
