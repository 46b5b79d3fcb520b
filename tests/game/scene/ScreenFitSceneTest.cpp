// The game's own screen fitting (content/screen.json) on every shape of the aspect table and on the
// desktop window: the world fills the screen in each of the three areas, and the HUD lies inside the
// safe area without one control covering another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using engine::Rect;

// Boots the whole game at a chosen screen size, then compares world and HUD rectangles or clicks
// the HUD's buttons and reads the camera. The size and insets live in the static engine::Screen,
// so they are set before the game starts and reset after each test. Tests that go through many
// shapes restart the game for each one and shut the scenes down in between, so every shape is
// fitted from a fresh start.
class ScreenFitSceneTest : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }
  // Starts a played record on a w x h screen and runs the rig's measurement.
  void StartOn(int w, int h, engine::ScreenInsets insets = {}) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    engine::Screen::safeAreaInsets = insets;
    WriteRecord(PlayedRecord());
    StartGame();
    Frames(1);
  }
  // The slack absorbs float rounding. It is in the unit of the rectangles passed in: world units
  // for the camera's view, pixels for the HUD.
  static bool Inside(const Rect& inner, const Rect& outer, float slack = 0.01F) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
  }
  // The comparisons are strict, so controls that only share an edge do not overlap: one ending at
  // x = 100 and one starting at 100 pass.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  // The world rectangles of the HUD's buttons.
  std::vector<std::pair<std::string, Rect>> HudButtons() const {
    std::vector<std::pair<std::string, Rect>> out;
    // Passing true takes in buttons on inactive objects, so controls hidden at the start are
    // checked too. This is why TakeTurns has to excuse one pair.
    for (auto* b : Obj("Main/Canvas/Panel").GetComponentsInChildren<engine::Button>(true)) {
      const auto* r = dynamic_cast<const engine::RectTransform*>(b->transform());
      if (r != nullptr) out.emplace_back(b->gameObject()->name, r->WorldRect());
    }
    return out;
  }
};

struct Shape {
  int w, h;
};

// Tests both orders, since the pair arrives in whatever order the hierarchy lists the buttons.
bool TakeTurns(const std::string& a, const std::string& b) {
  return (a == "ButtonCatalog" && b == "ButtonTheme") || (a == "ButtonTheme" && b == "ButtonCatalog");
}

// One portrait screen of each aspect group, the desktop window, and two sizes no group lists.
const Shape kShapes[] = {{1080, 1620}, {1080, 2160}, {1536, 2048}, {1024, 1280}, {1080, 1800},
                         {1200, 2048}, {1136, 2016}, {1080, 1920}, {1200, 1920}, {1080, 2220},
                         {1080, 2248}, {1125, 2436}, {1536, 2049}, {1080, 2280}, {1170, 2532},
                         {1080, 2400}, {1080, 2256}, {1080, 2376}, {1080, 2640}, {1080, 2460},
                         {1180, 1698}, {1080, 1122}, {540, 960},   {700, 900},   {500, 1300}};

TEST_F(ScreenFitSceneTest, TheWorldFillsTheScreenInEveryAreaAndEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    StartOn(s.w, s.h);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* pan = cam->GetComponent<PanScreen>();
    const Rect world = cam->GetComponent<engine::TouchCamera>()->boundary;
    // The fitted size is also the limit for zooming out, so the game starts fully zoomed out.
    EXPECT_FLOAT_EQ(pan->maxZoom, cam->orthographicSize);
    for (const std::function<void(PanScreen&)>& move :
         {std::function<void(PanScreen&)>([](PanScreen& p) { p.SetToShop(); }),
          std::function<void(PanScreen&)>([](PanScreen& p) { p.SetToPot(); }),
          std::function<void(PanScreen&)>([](PanScreen& p) { p.SetToPlant(); })}) {
      move(*pan);
      // The touch camera needs a frame to pull the new position back into its boundary before the
      // view is measured.
      Frames(1);
      EXPECT_TRUE(Inside(cam->viewRect(), world)) << "the view shows nothing beyond the world";
      // Guards against passing the check above by zooming in too far: in a world 10 units wide,
      // the view must show more than 7.
      EXPECT_GT(cam->viewWidth(), 0.7F * world.width) << "most of an area's width shows";
    }
    engine::SceneManager::Shutdown();
  }
}

TEST_F(ScreenFitSceneTest, TheHudStaysInsideTheSafeAreaWithNoControlOverAnother) {
  struct Case {
    Shape shape;
    engine::ScreenInsets insets;
  };
  // Insets run left, bottom, right, top. On 1080x2400, {0, 60, 0, 120} leaves the heights from 60
  // to 2280 for the HUD.
  const Case cases[] = {
      {{1080, 1920}, {}},
      {{1080, 2400}, {}},
      {{1080, 2400}, {0, 60, 0, 120}},
      {{1170, 2532}, {0, 102, 0, 141}},
      {{1536, 2048}, {}},
      {{540, 960}, {}},
      {{1080, 1122}, {}},
      {{1080, 2340}, {40, 66, 40, 132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape.w << "x" << c.shape.h << " insets " << c.insets.left << ","
                                      << c.insets.bottom << "," << c.insets.right << "," << c.insets.top);
    StartOn(c.shape.w, c.shape.h, c.insets);
    const Rect safe = engine::Screen::safeArea();
    const auto buttons = HudButtons();
    // With an empty list the loops below would pass without checking anything.
    ASSERT_GE(buttons.size(), 11U);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_TRUE(Inside(buttons[i].second, safe)) << buttons[i].first << " is cut by the screen's edge";
      // Starting at i + 1 compares each pair once and no button with itself; 11 buttons make 55
      // pairs.
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        // The theme button takes the catalog button's place once everything is bought: never both show.
        if (TakeTurns(buttons[i].first, buttons[j].first)) continue;
        EXPECT_FALSE(Overlap(buttons[i].second, buttons[j].second))
            << buttons[i].first << " covers " << buttons[j].first;
      }
    }
    engine::SceneManager::Shutdown();
  }
}

TEST_F(ScreenFitSceneTest, TheHudsAreaButtonsMoveTheCameraAtTheFittedZoomWithAClick) {
  StartOn(1080, 2400);
  Seconds(4);  // past the intro: the HUD is up
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  PanScreen& pan = Deref(gm().panCamera);
  struct Press {
    const char* button;
    float height;
  };
  // The shop comes last, so its click has to bring the camera back from the height of the pot.
  for (const Press& p :
       {Press{"ButtonPlant", pan.bottom}, Press{"ButtonPot", -18}, Press{"ButtonShop", pan.top}}) {
    SCOPED_TRACE(p.button);
    // Half the fitted size, so the zoom check below passes only if the click restores it.
    cam->orthographicSize = pan.maxZoom / 2;  // zoomed in
    // Drops earlier sounds, so the list checked below holds only what this click played.
    audio->calls.clear();
    Click(std::string("Main/Canvas/Panel/Buttons/") + p.button);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, p.height);
    EXPECT_FLOAT_EQ(cam->orthographicSize, pan.maxZoom);
    EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"click"});
  }
  // The expected heights above come from pan itself, so these fixed bounds catch a fitting that
  // puts the areas in the wrong place.
  EXPECT_LT(pan.bottom, -30);
  EXPECT_LT(pan.top, 0.5F);
}

TEST_F(ScreenFitSceneTest, DuringTheTutorialTheShopButtonGoesToTheZeroPositionAndKeepsTheZoom) {
  // Sets the screen directly because StartOn would write a played record, and the tutorial needs a
  // start without one.
  engine::Screen::width = 1080;
  engine::Screen::height = 2400;
  StartGame();  // a first play
  Seconds(3);
  Click("Intro/Home/StartButton");
  ASSERT_TRUE(gm().tut);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  PanScreen& pan = Deref(gm().panCamera);
  // Moves away from the shop first, so that arriving at the zero position proves the click moved
  // the camera.
  pan.SetToPot();
  cam->orthographicSize = pan.maxZoom / 2;
  Click("Main/Canvas/Panel/Buttons/ButtonShop");
  EXPECT_EQ(cam->transform()->position(), (engine::Vector3{0, 0, -10}));
  // Outside the tutorial the same click restores maxZoom; here the halved size must survive it.
  EXPECT_FLOAT_EQ(cam->orthographicSize, pan.maxZoom / 2);
}

}  // namespace
}  // namespace brew
