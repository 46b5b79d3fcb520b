// The screen fitting: which aspect group a screen falls in, what the group's values do to the two
// canvas scalers, the camera and the rig's zoom limit, the log lines, and MultiplyScale.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/game/interface/screen/ScreenRigFixture.h"

namespace brew::testing {
namespace {

using engine::Vector2;

// Runs the fitter in a headless rig and reads the results off the camera, both canvas scalers, the
// pan rig and the touch camera. Build loads the scene and runs the creation steps but no frame, so
// a test can still change the camera's aspect, tag or log before Frames lets the fitter measure
// the screen. Expected values are read from the fitter through the member pointers of a row of
// Groups(). That only tells rows apart because DistinctValues gives each row its own scale and
// camera size.
class CameraSizeScalerTest : public ScreenRigFixture {};

struct AspectCase {
  const char* what;
  int width, height;  // the screen
  float aspect;       // when not 0, the camera's aspect instead of the screen's
  const char* group;  // the group whose values apply
  bool exact;         // false: no constant matches ("device not match any ratio!!")
};

// The aspect is width over height: 1080 / 1920 = 0.5625 and 1080 / 2400 = 0.45. The cases pin the
// matching tolerance between half a millionth and two millionths of the constant. They also pin
// the choice of the nearest row: the midpoint of 0.4620536 and 0.4620853 is about 0.4620695, so
// 0.46205 falls to 812:375 and 0.46208 to 422:195.
const AspectCase kAspects[] = {
    {"a 9:16 phone", 1080, 1920, 0, "16:9", true},
    {"a 9:20 phone", 1080, 2400, 0, "20:9", true},
    {"the desktop window", 540, 960, 0, "16:9", true},
    {"a 3:4 tablet", 1536, 2048, 0, "4:3", true},
    {"landscape 2.2 is a constant of 422:195, not of 11:5", 2200, 1000, 0, "422:195", true},
    // The closest constants of two groups, each taken exactly.
    {"812:375's 0.4620536", 1080, 1920, 0.4620536F, "812:375", true},
    {"422:195's 0.4620853", 1080, 1920, 0.4620853F, "422:195", true},
    {"16:9's last constant", 1080, 1920, 0.5627376F, "16:9", true},
    {"71:40's 0.5633803", 1080, 1920, 0.5633803F, "71:40", true},
    {"half a millionth off still matches", 1080, 1920, 0.5625F * (1 + 0.5e-6F), "16:9", true},
    // No constant matches: the nearest group's values apply.
    {"two millionths off", 1080, 1920, 0.5625F * (1 + 2e-6F), "16:9", false},
    {"0.57 lies nearest 71:40's 0.5633803", 1080, 1920, 0.57F, "71:40", false},
    {"0.5626 lies between two 16:9 constants", 1080, 1920, 0.5626F, "16:9", false},
    {"0.58 lies nearest 128:75's 0.5859375", 1080, 1920, 0.58F, "128:75", false},
    {"0.46205 lies nearer 812:375", 1080, 1920, 0.46205F, "812:375", false},
    {"0.46208 lies nearer 422:195", 1080, 1920, 0.46208F, "422:195", false},
    {"a resized square window lies nearest 187:180", 900, 900, 0, "187:180", false},
    {"a very tall window lies nearest 22:9", 500, 1500, 0, "22:9", false},
};

TEST_F(CameraSizeScalerTest, EachAspectTakesTheValuesOfItsGroup) {
  for (const AspectCase& c : kAspects) {
    SCOPED_TRACE(c.what);
    Build(c.width, c.height, DistinctValues);
    // The override has to come after Build, which makes the camera, and before the first frame,
    // which measures it. A 0 leaves the aspect of the screen in force.
    if (c.aspect != 0) camera->SetAspect(c.aspect);
    // Lines logged during the creation steps must not count as output of the fitting.
    log->lines.clear();
    Frames(1);
    const auto& g = GroupNamed(c.group);
    EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->*g.camSize);
    EXPECT_FLOAT_EQ(fitter->curScale, fitter->*g.scale);
    const float s = fitter->*g.scale;
    // The group's scale multiplies both sides of the 1080 x 1920 reference. The first row's 1.01,
    // for example, gives 1090.8 x 1939.2.
    EXPECT_FLOAT_EQ(scaler->referenceResolution().x, s * 1080);
    EXPECT_FLOAT_EQ(scaler->referenceResolution().y, s * 1920);
    EXPECT_EQ(scaler2->referenceResolution(), scaler->referenceResolution());
    EXPECT_EQ(log->IndexOf("device not match any ratio!!") >= 0, !c.exact);
    EXPECT_EQ(log->IndexOf(g.log) >= 0, c.exact) << "a group's own line only for an exact match";
  }
}

TEST_F(CameraSizeScalerTest, EveryConstantOfTheTableSelectsItsOwnRow) {
  int constants = 0;
  std::set<float> seen;
  for (const auto& g : CameraSizeScaler::Groups())
    for (int i = 0; i < g.count; ++i) {
      const float c = g.constants[static_cast<std::size_t>(i)];
      ++constants;
      // The insert reports false when the same float is already in the set. A constant listed in
      // two rows could not select both of them.
      EXPECT_TRUE(seen.insert(c).second) << c << " twice";
      // Rows are compared by address, so the lookup has to return the element of Groups() itself
      // and not a copy.
      EXPECT_EQ(CameraSizeScaler::ExactGroup(c), &g) << c << " of " << g.id;
      EXPECT_EQ(CameraSizeScaler::NearestGroup(c), &g) << c << " of " << g.id;
    }
  // The total is fixed here because the loop alone would still pass if a constant were dropped
  // from the table.
  EXPECT_EQ(constants, 75);
}

TEST_F(CameraSizeScalerTest, TheLogNamesTheMeasurementThenTheGroupAndIsSilentWithoutShowDebug) {
  Build(1080, 1920, DistinctValues);
  log->lines.clear();
  Frames(1);
  const int measured = log->IndexOf("ratio 0.5625 1920 1080");
  // This has to stop the test: with a negative index, measured + 1 could be 0 and match a group
  // line at the very start of the log.
  ASSERT_GE(measured, 0);
  EXPECT_EQ(log->IndexOf("ratio : 16:9"), measured + 1);

  Build(1080, 2400, [](CameraSizeScaler& f) {
    DistinctValues(f);
    f.showDebug = false;
  });
  // 0.57 matches no constant, so this run also covers the line about an unmatched device, which
  // must stay silent too.
  camera->SetAspect(0.57F);
  log->lines.clear();
  Frames(1);
  // Calling rfind with position 0 tests for a prefix: only lines that begin with "ratio" fail, not
  // those that contain it further on.
  for (const std::string& line : log->lines) EXPECT_EQ(line.rfind("ratio", 0), std::string::npos) << line;
  EXPECT_LT(log->IndexOf("device not match any ratio!!"), 0);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio71_40_camSize) << "the fitting itself still runs";
}

TEST_F(CameraSizeScalerTest, TheCreationStepLaysOutFor16To9AndTheFirstFrameHandsTheSizeToTheRig) {
  // A 20:9 screen keeps the two stages apart, because the creation step applies the 16:9 scale
  // whatever the screen is.
  Build(1080, 2400, DistinctValues);
  // Before the first frame: the 16:9 scale, the camera as authored.
  EXPECT_FLOAT_EQ(fitter->curScale, fitter->ratio16_9_scale);
  EXPECT_FLOAT_EQ(scaler->referenceResolution().x, fitter->ratio16_9_scale * 1080);
  EXPECT_EQ(scaler2->referenceResolution(), scaler->referenceResolution());
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio20_9_camSize);
  EXPECT_FLOAT_EQ(pan->maxZoom, fitter->ratio20_9_camSize);
  EXPECT_FLOAT_EQ(touch->maxZoom, fitter->ratio20_9_camSize) << "the player never zooms out beyond the fit";
  // Build authored a zoom limit of 50, so the size stays put here only because the fitting has
  // replaced that limit with its own camera size.
  touch->Zoom(0.25F);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio20_9_camSize);
}

TEST_F(CameraSizeScalerTest, ASecondFittingOfTheSameGroupKeepsTheReferenceResolutions) {
  Build(1080, 1920, DistinctValues);
  Frames(1);
  scaler->SetReferenceResolution({700, 700});  // stands for a resolution the fitting must not touch
  // Any size other than the fitted one will do; it makes the rewrite by the second fitting
  // visible.
  camera->orthographicSize = 3;
  // The reference resolutions are written only when the group's scale differs from curScale, while
  // the camera size is written on each fitting.
  fitter->SetRatio();
  EXPECT_EQ(scaler->referenceResolution(), (Vector2{700, 700})) << "curScale already holds 16:9's scale";
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio16_9_camSize) << "the camera size is rewritten";
}

TEST_F(CameraSizeScalerTest, LandscapeLaysOutForTheWideReference) {
  // The aspect 1920 / 1080 = 1.778 still selects the 16:9 pair; the orientation only swaps the
  // sides of the reference that the scale multiplies.
  Build(1920, 1080, [](CameraSizeScaler& f) {
    DistinctValues(f);
    f.orientation = CameraSizeScaler::ORIENT::LANDSCAPE;
  });
  Frames(1);
  EXPECT_FLOAT_EQ(scaler->referenceResolution().x, fitter->ratio16_9_scale * 1920);
  EXPECT_FLOAT_EQ(scaler->referenceResolution().y, fitter->ratio16_9_scale * 1080);
}

TEST_F(CameraSizeScalerTest, WithoutASecondScalerEveryGroupStillFits) {
  for (const auto& g : CameraSizeScaler::Groups()) {
    SCOPED_TRACE(std::string(g.id));
    // No Build in this test makes a second scaler, so the fixture's scaler2 stays null and the
    // fitter receives that null as canvasScaler2.
    Build(1080, 1920, DistinctValues, /*secondScaler=*/false);
    camera->SetAspect(g.constants[0]);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->*g.camSize);
    EXPECT_FLOAT_EQ(scaler->referenceResolution().x, fitter->*g.scale * 1080);
  }
}

TEST_F(CameraSizeScalerTest, AResizedScreenIsFittedAgain) {
  Build(540, 960, DistinctValues);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio16_9_camSize);
  engine::Screen::width = 540;
  engine::Screen::height = 1200;  // 0.45: 20:9
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, fitter->ratio20_9_camSize);
  EXPECT_FLOAT_EQ(pan->maxZoom, fitter->ratio20_9_camSize);
  EXPECT_FLOAT_EQ(touch->maxZoom, fitter->ratio20_9_camSize);
  EXPECT_FLOAT_EQ(scaler->referenceResolution().y, fitter->ratio20_9_scale * 1920);
  // The same size again changes nothing, zoom included.
  touch->Zoom(2);
  const float zoomed = camera->orthographicSize;
  // Were the fitting repeated on each frame, it would write the group's camera size again and undo
  // the player's zoom.
  Frames(3);
  EXPECT_FLOAT_EQ(camera->orthographicSize, zoomed);
}

TEST_F(CameraSizeScalerTest, WithoutAMainCameraOrACanvasScalerNothingIsFitted) {
  Build(1080, 2400, DistinctValues);
  // The camera loses both its tag and its enabled state before the first frame, so the fitter
  // finds no main camera. curScale then keeps what the creation step gave it, and the rig's limit
  // stays 0.
  camera->gameObject()->tag = "Untagged";
  camera->SetEnabled(false);
  Frames(1);
  EXPECT_FLOAT_EQ(pan->maxZoom, 0);
  EXPECT_FLOAT_EQ(fitter->curScale, fitter->ratio16_9_scale);

  Build(1080, 2400, [](CameraSizeScaler& f) {
    DistinctValues(f);
    f.canvasScaler.reset();
  });
  Frames(1);
  // A missing first scaler stops the whole fitting, so the camera too keeps the size of 8 that
  // Build authored.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(CameraSizeScalerTest, AScreenPointTimesMultiplyScaleIsTheAnchoredPositionOfAnElementAtTheLowerLeft) {
  struct Screen {
    int w, h;
  };
  for (const Screen sc : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{540, 960}, Screen{1536, 2048}}) {
    SCOPED_TRACE(::testing::Message() << sc.w << "x" << sc.h);
    Build(sc.w, sc.h, DistinctValues);
    Frames(1);
    const float m = fitter->MultiplyScale();
    EXPECT_FLOAT_EQ(m, 1 / scaler->transform()->localScale().x);
    engine::RectTransform* marker = engine::CreateUiObject(scene(), "marker", scaler->transform());
    // With both anchors in the lower left corner, the anchored position counts from there, as
    // screen points do.
    marker->SetAnchors({0, 0}, {0, 0});
    marker->SetSizeDelta({10, 10});
    const engine::Vector3 screen = camera->WorldToScreenPoint({1.5F, -2.25F, 0});
    marker->SetAnchoredPosition({screen.x * m, screen.y * m});
    const engine::Vector3 placed = marker->position();
    EXPECT_NEAR(placed.x, screen.x, 0.01F);
    EXPECT_NEAR(placed.y, screen.y, 0.01F);
  }
  // A canvas drawn at half size gives 2.
  Build(1080, 1920);
  // At constant pixel size the canvas scale is the factor itself and the reference resolution
  // plays no part, so the result is 1 / 0.5 = 2.
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(0.5F);
  Frames(1);
  EXPECT_FLOAT_EQ(fitter->MultiplyScale(), 2);
}

}  // namespace
}  // namespace brew::testing
