/*
 * Runs interface tweens on images in a headless scene and checks position, size, fill and colour
 * after set stretches of time. The first test starts several tweens on one element together, which
 * shows that each leaves the components it doesn't drive alone. The second destroys the element
 * part way and looks at the handles that are left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

TEST_F(UiTest, InterfaceTweensReachTheirEndAndLeaveOtherAxesFree) {
  SetScreen(1000, 1000);
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* image = MakeImage("bar", canvas->transform(), {10, 20}, {0, 30});
  engine::RectTransform* rt = image->rectTransform();
  image->color = {1, 0.5F, 0, 1};
  image->type = engine::Image::Type::Filled;
  image->SetFillAmount(0);

  // After half a second the Y move has been over for a quarter second, X, fill and fade have just
  // ended, and the one-second width tween is under way, strictly between 0 and 300.
  engine::AnchorPosY(rt, -150, 0.25F);
  engine::AnchorPosX(rt, 40, 0.5F);
  engine::SizeDeltaX(rt, 300, 1);
  engine::FillAmount(image, 1, 0.5F);
  engine::Fade(image, 0, 0.5F);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(image->color.g, 0.5F);  // a fade keeps the colour
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{40, -150}));
  EXPECT_GT(rt->sizeDelta().x, 0);
  EXPECT_LT(rt->sizeDelta().x, 300);
  EXPECT_FLOAT_EQ(rt->sizeDelta().y, 30);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300);

  engine::Recolor(image, {0, 0, 1, 1}, 0.2F);
  engine::AnchorPos(rt, {0, 0}, 0.2F);
  Seconds(0.2);
  EXPECT_EQ(image->color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{0, 0}));
}

// Both tweens last a second and are cut at 0.2, so they can't have ended by themselves when the
// element goes.
TEST_F(UiTest, DestroyingTheElementKillsItsTweens) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::Image* image = MakeImage("img", canvas->transform(), {0, 0}, {10, 10});
  engine::Tween t = engine::Fade(image, 0, 1);
  engine::Tween m = engine::AnchorPosX(image->rectTransform(), 100, 1);
  Seconds(0.2);
  scene().Destroy(image->gameObject());
  Seconds(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(m.IsActive());
  EXPECT_THROW(engine::Fade(static_cast<engine::Graphic*>(nullptr), 0, 1), std::invalid_argument);
}

}  // namespace
}  // namespace brew::testing
