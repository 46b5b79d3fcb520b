#include <gtest/gtest.h>

#include "engine/input/TouchCamera.h"
#include "tests/engine/input/InputTestScene.h"

namespace brew::testing {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

class TouchCameraTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    touch = camera->gameObject()->AddComponent<engine::TouchCamera>();
    touch->boundary = {-5, -30, 10, 40};  // x -5..5, y -30..10
    touch->minZoom = 2;
    touch->maxZoom = 8;
  }
  [[nodiscard]] Vector3 at() const { return camera->transform()->position(); }
  void MoveCamera(float x, float y) { camera->transform()->SetPosition({x, y, -10}); }
  engine::TouchCamera* touch = nullptr;
};

struct ClampCase {
  int width, height;
  float size;
  Vector2 wanted, expected;
};

const ClampCase kClampCases[] = {
    // Portrait 9:16: half width 2.8125, so x stays within +-2.1875; y within -25..5.
    {1080, 1920, 5, {10, 10}, {2.1875F, 5}},
    {1080, 1920, 5, {-10, -40}, {-2.1875F, -25}},
    {1080, 1920, 5, {1, -33}, {1, -25}},
    {1080, 1920, 5, {1, -10}, {1, -10}},
    // 20:9: a narrower view has more room sideways.
    {1080, 2400, 5, {4, 0}, {2.75F, 0}},
    // Square: the view is exactly as wide as the boundary, so it is centred.
    {1000, 1000, 5, {3, 0}, {0, 0}},
    // Landscape: wider than the boundary, centred on x.
    {2000, 1000, 5, {-3, 7}, {0, 5}},
    // Zoomed in: smaller view, more room.
    {1080, 1920, 2, {10, 10}, {3.875F, 8}},
};

TEST_F(TouchCameraTest, TheWholeViewStaysInsideTheBoundaryForEveryAspect) {
  for (const ClampCase& c : kClampCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " size " << c.size << " wanted "
                                      << c.wanted.x << "," << c.wanted.y);
    SetScreen(c.width, c.height);
    camera->orthographicSize = c.size;
    MoveCamera(c.wanted.x, c.wanted.y);
    Frames(1);
    EXPECT_NEAR(at().x, c.expected.x, 1e-4F);
    EXPECT_NEAR(at().y, c.expected.y, 1e-4F);
    EXPECT_FLOAT_EQ(at().z, -10);
  }
}

TEST_F(TouchCameraTest, AViewTallerThanTheBoundaryIsCentredOnIt) {
  SetScreen(1080, 1920);
  touch->maxZoom = 30;
  camera->orthographicSize = 25;  // 50 high, the boundary is 40
  MoveCamera(0, 3);
  Frames(1);
  EXPECT_FLOAT_EQ(at().y, -10);
  EXPECT_FLOAT_EQ(at().x, 0);
}

TEST_F(TouchCameraTest, ADragPansSoThatTheWorldFollowsThePointer) {
  SetScreen(1000, 1000);
  touch->boundary = {-50, -50, 100, 100};
  const Vector3 grabbed = camera->ScreenToWorldPoint({500, 500, 0});
  Drag({500, 500}, {700, 400});
  const Vector3 under = camera->ScreenToWorldPoint({700, 400, 0});
  EXPECT_NEAR(under.x, grabbed.x, 1e-4F);
  EXPECT_NEAR(under.y, grabbed.y, 1e-4F);
  EXPECT_NEAR(at().x, -2, 1e-4F);
  EXPECT_NEAR(at().y, 1, 1e-4F);
}

TEST_F(TouchCameraTest, ZoomStaysBetweenTheLimits) {
  SetScreen(1080, 1920);
  camera->orthographicSize = 5;
  for (int i = 0; i < 30; ++i) {
    Input::Wheel(-1);  // zoom out
    Frames(1);
    EXPECT_LE(camera->orthographicSize, 8);
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  Input::Pinch(100);  // far in
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
  Input::Wheel(-1);
  Frames(1);
  EXPECT_NEAR(camera->orthographicSize, 2.2F, 1e-4F);
  // A size set in code above the limit is brought back to it.
  camera->orthographicSize = 12;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(TouchCameraTest, SwitchedOffItNeitherPansZoomsNorClamps) {
  SetScreen(1080, 1920);
  camera->orthographicSize = 5;
  MoveCamera(0, 0);
  touch->SetEnabled(false);
  Drag({500, 500}, {500, 900});
  Input::PointerMove({500, 100});
  Input::Wheel(3);
  Frames(1);
  EXPECT_EQ(at(), (Vector3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  // Code may still place the camera anywhere, as the area moves do.
  MoveCamera(0, -33);
  Frames(2);
  EXPECT_FLOAT_EQ(at().y, -33);
  touch->SetEnabled(true);
  Frames(1);
  EXPECT_FLOAT_EQ(at().y, -25);
}

TEST_F(TouchCameraTest, ProbingBelowAndAboveFindsTheEdgesWithinAFrame) {
  SetScreen(1080, 1920);
  camera->orthographicSize = 5;
  float bottom = 0;
  float top = 0;
  MoveCamera(0, -33);
  Frames(1);
  bottom = at().y;
  MoveCamera(0, 5);
  Frames(1);
  top = at().y;
  EXPECT_FLOAT_EQ(bottom, -25);
  EXPECT_FLOAT_EQ(top, 5);
}

}  // namespace
}  // namespace brew::testing
