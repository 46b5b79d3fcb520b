// The camera rig: the first-frame measurement of the boundary, the moves to the three areas with their
// zoom reset, and `panable` switching the player's drag and wheel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/interface/screen/ScreenRigFixture.h"

namespace brew::testing {
namespace {

using engine::Input;
using engine::Vector3;

class PanScreenTest : public ScreenRigFixture {
 protected:
  // A 9:16 screen whose fitted camera size is 5.
  void BuildRig() {
    Build(1080, 1920, [](CameraSizeScaler& f) { f.ratio16_9_camSize = 5; });
  }
  // A finger drags the world upwards over the screen, one frame a step, and lifts.
  void DragUp() {
    Input::PointerDown({540, 900});
    Frames(1);
    for (float y : {1000.0F, 1200.0F, 1500.0F}) {
      Input::PointerMove({540, y});
      Frames(1);
    }
    Input::PointerUp({540, 1500});
  }
};

struct BoundaryCase {
  const char* what;
  float lowest, highest;  // the camera heights the boundary allows at size 5
  float bottom, top;      // what the rig measures
  const char* bottomLog;
  const char* topLog;
};

const BoundaryCase kBoundaries[] = {
    {"both edges between the probes", -25, 0, -25, 0, "Bottom : -25", "Top : 0"},
    {"reaching beyond both probes", -40, 9, -33, 5, "Bottom : -33", "Top : 5"},
    {"fractional edges", -32.5F, 0.75F, -32.5F, 0.75F, "Bottom : -32.5", "Top : 0.75"},
};

TEST_F(PanScreenTest, TheFirstTwoFramesMeasureTheLowestAndHighestHeightsOfTheBoundary) {
  for (const BoundaryCase& c : kBoundaries) {
    SCOPED_TRACE(c.what);
    BuildRig();
    const float half = 5;  // the view's half height at the fitted size
    touch->boundary = {-10, c.lowest - half, 20, c.highest - c.lowest + 2 * half};
    log->lines.clear();
    EXPECT_EQ(pan->bottom, 0);
    EXPECT_EQ(pan->top, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(pan->bottom, c.bottom);
    EXPECT_EQ(pan->top, 0) << "the top is measured at the end of the second frame";
    Frames(1);
    EXPECT_FLOAT_EQ(pan->bottom, c.bottom);
    EXPECT_FLOAT_EQ(pan->top, c.top);
    const int b = log->IndexOf(c.bottomLog);
    ASSERT_GE(b, 0);
    EXPECT_GT(log->IndexOf(c.topLog), b);
    EXPECT_EQ(at(), (Vector3{0, 0, -10})) << "the measurement ends at the zero position";
  }
}

TEST_F(PanScreenTest, EveryAreaMoveRestoresTheFittedZoomAndTheZeroPositionKeepsIt) {
  BuildRig();
  touch->boundary = {-10, -30, 20, 35};  // heights -25..0 at size 5
  Frames(2);
  ASSERT_FLOAT_EQ(pan->maxZoom, 5);
  struct Move {
    const char* what;
    std::function<void(PanScreen&)> move;
    Vector3 expected;
    bool resetsZoom;
  };
  const Move moves[] = {
      {"shop", [](PanScreen& p) { p.SetToShop(); }, {0, 0, -10}, true},
      {"pot", [](PanScreen& p) { p.SetToPot(); }, {0, -18, -10}, true},
      {"greenhouse", [](PanScreen& p) { p.SetToPlant(); }, {0, -25, -10}, true},
      {"zero", [](PanScreen& p) { p.SetZeroPosition(); }, {0, 0, -10}, false},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    Input::Wheel(3);  // the player zooms in
    Frames(1);
    const float zoomed = camera->orthographicSize;
    ASSERT_LT(zoomed, 5);
    camera->transform()->SetPosition({1, -7, -10});
    m.move(*pan);
    EXPECT_EQ(at(), m.expected);
    EXPECT_FLOAT_EQ(camera->orthographicSize, m.resetsZoom ? 5 : zoomed);
    Frames(1);
    EXPECT_EQ(at(), m.expected) << "inside the boundary, the touch camera leaves the view there";
  }
}

TEST_F(PanScreenTest, BeforeTheMeasurementTheShopAndTheGreenhouseAreAtHeightZero) {
  BuildRig();
  pan->maxZoom = 5;
  pan->SetToPlant();
  EXPECT_EQ(at(), (Vector3{0, 0, -10}));
  pan->SetToShop();
  EXPECT_EQ(at(), (Vector3{0, 0, -10}));
}

TEST_F(PanScreenTest, WithPanableOffDragsAndTheWheelDoNothingWhileTheMovesStillWork) {
  BuildRig();
  touch->boundary = {-10, -30, 20, 35};
  Frames(2);
  pan->SetPanable(false);
  EXPECT_FALSE(pan->panable());
  EXPECT_FALSE(touch->enabled());
  DragUp();
  Input::Wheel(4);
  Frames(1);
  EXPECT_EQ(at(), (Vector3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  pan->SetToPot();
  EXPECT_EQ(at(), (Vector3{0, -18, -10}));

  // Switched back on, the same drag moves the camera and the wheel zooms.
  pan->SetPanable(true);
  pan->SetPanable(true);  // setting the current value changes nothing
  EXPECT_TRUE(touch->enabled());
  DragUp();
  Frames(1);
  EXPECT_LT(at().y, -18) << "dragging the world up moves the camera down";
  Input::Wheel(2);
  Frames(1);
  EXPECT_LT(camera->orthographicSize, 5);
}

}  // namespace
}  // namespace brew::testing
