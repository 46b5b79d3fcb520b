// A picture kept inside the main camera's view from side to side (a customer's speech bubble).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/KeepInView.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Vector3;

class KeepInViewTest : public brew::testing::RenderFixture {};

// A 1080x1920 screen and a camera at x 1 of half-height 4: the view spans x -1.25 to 3.25. The
// bubble is 1.0 wide (half 0.5), kept 0.1 from each edge, and stands 0.25 to the right of its owner.
TEST_F(KeepInViewTest, ThePictureStaysInsideTheViewAndOtherwiseAtItsHome) {
  engine::Screen::width = 1080;
  engine::Screen::height = 1920;
  MakeCamera({1, 0, -10}, 4);
  engine::Transform* owner = Make("customer")->transform();
  engine::Transform* bubble = Make("message")->transform();
  bubble->SetParent(owner, false);
  bubble->SetLocalPosition({0.25F, 1.5F, 0});
  auto* keep = bubble->gameObject()->AddComponent<engine::KeepInView>();
  keep->halfWidth = 0.5F;
  keep->homeX = 0.25F;
  struct Case {
    const char* what;
    float ownerX;
    float bubbleX;  // world
  };
  const std::vector<Case> cases{
      {"in the middle: at home", 1, 1.25F},
      {"near the left edge: moved right", -1.5F, -0.65F},
      {"near the right edge: moved left", 3.2F, 2.65F},
      {"back in the middle: home again", 0, 0.25F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    owner->SetPosition({c.ownerX, -2, 0});
    Frames(1);
    EXPECT_NEAR(bubble->position().x, c.bubbleX, 1e-4F);
    EXPECT_NEAR(bubble->position().y, -0.5F, 1e-4F);  // only sideways
  }
  keep->halfWidth = 3;  // wider than the view: its middle
  Frames(1);
  EXPECT_NEAR(bubble->position().x, 1, 1e-4F);
}

}  // namespace
