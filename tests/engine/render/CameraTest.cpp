/*
 * Checks how a camera maps points between world, viewport and screen, how its view follows the
 * screen's shape and its parent, and which camera counts as the main one. The tests build cameras
 * through the fixture's MakeCamera, change the static Screen size or an object's state, and read
 * the answer back, mostly without running a frame. Expected values rest on the size being half the
 * view's height, with the aspect turning that into half the width. Screen and the list of cameras
 * outlive a single camera, so the tests depend on the fixture's reset and new scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::Screen;
using engine::Vector3;

struct ScreenShape {
  const char* label;
  int width;
  int height;
};

// Portrait phones, a tablet and a landscape window.
const ScreenShape kShapes[] = {
    {"9:16", 1080, 1920},
    {"9:19.5", 1080, 2340},
    {"3:4", 1536, 2048},
    {"16:9", 1920, 1080},
};

// The first position, at the origin, would hide a camera offset that is left out or has the wrong
// sign; the uneven and negative ones bring it to light.
const Vector3 kCameraPositions[] = {{0, 0, -10}, {0, -18, -10}, {3.5F, 7.25F, -10}, {-40, -33, -10}};
const float kSizes[] = {5, 8.6F};

// Only x and y get the tolerance. The conversions hand z through instead of scaling it, so z is
// held to float equality whatever tol is. The checks are not fatal, so one run reports all the
// combinations that fail.
void ExpectNear(Vector3 got, Vector3 want, float tol, const std::string& where) {
  EXPECT_NEAR(got.x, want.x, tol) << where;
  EXPECT_NEAR(got.y, want.y, tol) << where;
  EXPECT_FLOAT_EQ(got.z, want.z) << where;
}

class CameraTest : public brew::testing::RenderFixture {};

TEST_F(CameraTest, ConversionsAgreeAtEveryAspectAndPlace) {
  for (const ScreenShape& shape : kShapes) {
    Screen::width = shape.width;
    Screen::height = shape.height;
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);
    for (Vector3 pos : kCameraPositions) {
      for (float size : kSizes) {
        Camera* cam = MakeCamera(pos, size);
        const std::string where = std::string(shape.label) + " at (" + std::to_string(pos.x) + ", " +
                                  std::to_string(pos.y) + ") size " + std::to_string(size);
        // At 1080 x 1920 and size 5 this is 5 * 1080 / 1920 = 2.8125, so the view is 5.625 units
        // wide and 10 high.
        const float halfW = size * w / h;
        EXPECT_FLOAT_EQ(cam->aspect(), w / h) << where;
        EXPECT_NEAR(cam->viewRect().width, 2 * halfW, 1e-4) << where;
        EXPECT_NEAR(cam->viewRect().height, 2 * size, 1e-4) << where;

        // The camera's position is the screen's centre; the view's corners are the screen's.
        ExpectNear(cam->WorldToScreenPoint({pos.x, pos.y, 0}), {w / 2, h / 2, 0}, 0.05F, where);
        // Screen points start at the lower left corner and y grows upwards. Screen tolerances are
        // in pixels: at size 5 on a 1920 high screen a unit is 192 pixels, so 0.05 pixel is about
        // 0.00026 units.
        ExpectNear(cam->WorldToScreenPoint({pos.x - halfW, pos.y - size, 0}), {0, 0, 0}, 0.05F, where);
        ExpectNear(cam->WorldToScreenPoint({pos.x + halfW, pos.y + size, 0}), {w, h, 0}, 0.05F, where);

        // The top and bottom centres of the view, as the witch's off-screen entry uses them.
        ExpectNear(cam->ViewportToWorldPoint({0.5F, 1, 0}), {pos.x, pos.y + size, 0}, 1e-4F, where);
        ExpectNear(cam->ViewportToWorldPoint({0.5F, 0, 0}), {pos.x, pos.y - size, 0}, 1e-4F, where);

        // Round trips, z kept unchanged in both directions.
        const Vector3 worldPoints[] = {{pos.x + 1.25F, pos.y - 2.5F, 0},
                                       {pos.x - 7, pos.y + 11, 3},
                                       {pos.x + 0.01F, pos.y + 0.02F, -0.5F}};
        // The second point may lie outside the view, for instance 7 units left when half the width
        // is 2.8125. Conversions must not clamp, or the way back would miss it.
        for (Vector3 p : worldPoints) {
          const Vector3 s = cam->WorldToScreenPoint(p);
          EXPECT_FLOAT_EQ(s.z, p.z) << where;
          ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3F, where + " screen round trip");
          ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3F,
                     where + " viewport round trip");
        }
        // A corner, an inner point with a z of its own and the middle of the right edge, taken in
        // the opposite direction to the round trips above.
        const Vector3 screenPoints[] = {{0, 0, 0}, {w * 0.3F, h * 0.9F, 5}, {w, h / 2, 0}};
        for (Vector3 s : screenPoints)
          ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 0.05F, where + " from screen");
        // The camera is switched off, not destroyed, so the 32 passes (4 shapes, 4 positions, 2
        // sizes) have one active camera at a time.
        cam->gameObject()->SetActive(false);
      }
    }
  }
}

// A unit is 2340 / 12 = 195 pixels here. The point is 2 right of and 4 below the camera, so it
// lands at 540 + 390 = 930 and 1170 - 780 = 390, which is about 0.861 and 0.167 of the viewport.
TEST_F(CameraTest, ScreenPointIsViewportTimesPixels) {
  Screen::width = 1080;
  Screen::height = 2340;
  Camera* cam = MakeCamera({2, 3, -10}, 6);
  const Vector3 p{4, -1, 0};
  const Vector3 v = cam->WorldToViewportPoint(p);
  const Vector3 s = cam->WorldToScreenPoint(p);
  EXPECT_NEAR(s.x, v.x * 1080, 1e-3);
  EXPECT_NEAR(s.y, v.y * 2340, 1e-3);
  EXPECT_EQ(cam->pixelWidth(), 1080);
  EXPECT_EQ(cam->pixelHeight(), 2340);
}

TEST_F(CameraTest, FollowsTheScreenUnlessTheAspectIsOverridden) {
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  // Nothing in this test has set the screen yet, so this relies on Screen::Reset in the fixture
  // giving 1080 x 1920.
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0F / 1920.0F);
  Screen::width = 1080;
  Screen::height = 2400;
  EXPECT_FLOAT_EQ(cam->aspect(), 0.45F);
  // An override wins over the screen until ResetAspect: at size 5 the view is 2 * 5 * 2 = 20 wide.
  // After the reset the aspect comes from the present screen, 1080 / 2400, not from the one the
  // camera was made with.
  cam->SetAspect(2);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
  EXPECT_FLOAT_EQ(cam->viewRect().width, 20);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 0.45F);
}

TEST_F(CameraTest, ViewFollowsAParentedCameraInTheWorld) {
  engine::GameObject* rig = Make("rig");
  rig->transform()->SetPosition({10, 20, 0});
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  cam->transform()->SetParent(rig->transform(), false);
  cam->transform()->SetLocalPosition({1, 2, -10});
  // The rig at (10, 20) plus the local (1, 2) puts the camera at (11, 22), which must show at the
  // centre of the 1080 x 1920 screen. Using the local position alone would miss by 10 and 20
  // units.
  ExpectNear(cam->WorldToScreenPoint({11, 22, 0}), {540, 960, 0}, 0.05F, "parented");
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera({0, 0, -10}, 5, false);
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera({0, 0, -10}, 5, true);
  EXPECT_EQ(Camera::main(), tagged);

  // Disabling the component and deactivating its object are tried one at a time, since either must
  // be enough to hand the role back to the untagged camera.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->SetEnabled(true);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), tagged);
  // Comparing vectors checks the order as well as the members.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{plain, tagged}));

  scene().Destroy(tagged->gameObject());
  EXPECT_EQ(Camera::main(), plain);  // already out once its destruction is asked for
  Frames(1);
  EXPECT_EQ(Camera::main(), plain);
  plain->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Reads the main camera in its creation step, as scene components may.
class ReadsCameraOnAwake : public engine::Component {
 public:
  Camera* seen = nullptr;

 protected:
  void Awake() override { seen = Camera::main(); }
};

TEST_F(CameraTest, MainIsKnownInTheCreationStepsOfTheSceneThatMakesIt) {
  ReadsCameraOnAwake* reader = nullptr;
  Camera* made = nullptr;
  LoadScene("withCamera", [&](engine::Scene& s) {
    // The reader is made before the camera on purpose. It can see the camera only if the creation
    // steps wait until the whole scene is built; an Awake run straight from AddComponent would
    // find none.
    reader = s.CreateGameObject("reader")->AddComponent<ReadsCameraOnAwake>();
    engine::GameObject* g = s.CreateGameObject("Main Camera");
    g->tag = "MainCamera";
    made = g->AddComponent<Camera>();
  });
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->seen, made);
  EXPECT_EQ(Camera::main(), made);
}

TEST_F(CameraTest, ReplacingTheSceneDropsItsCameras) {
  MakeCamera({0, 0, -10}, 5);
  // Makes sure there was a camera to drop, as the checks after the load would otherwise hold
  // without proving anything.
  ASSERT_NE(Camera::main(), nullptr);
  LoadScene("empty", [](engine::Scene&) {});
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
