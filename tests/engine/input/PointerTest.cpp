/*
 * Drives the pointer, wheel and keys through a headless scene and checks who receives them: a
 * control of the interface, a collider in the world, or nobody. Events are queued by the Input
 * calls and take effect when a frame dispatches them, so each check follows a Frames call,
 * directly or through Tap and Drag. The interface is asked first and the world gets what it
 * leaves. Screen points map simply: the middle (500, 500) is both the canvas centre and the world
 * origin, with 100 pixels to a world unit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TapHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/engine/input/InputTestScene.h"

namespace brew::testing {
namespace {

using engine::Input;
using engine::Vector2;

// One press and release at a given screen density, with the outcome it must have.
struct ThresholdCase {
  float dpi;
  float moved;  // pixels between press and release
  bool tap;
};

// The rows fit a limit that grows with the density: 10 pixels at 160 dpi, 20 at 320 and 5 at 80. A
// move of exactly the limit still counts as a tap.
const ThresholdCase kThresholdCases[] = {
    {160, 0, true},  {160, 6, true},   {160, 10, true}, {160, 11, false}, {160, 200, false},
    {320, 19, true}, {320, 21, false}, {80, 5, true},   {80, 6, false},
};

TEST_F(InputTest, APressMovedLessThanTheThresholdIsATapFurtherIsADrag) {
  int taps = 0;
  MakeTarget("pot", {0, 0, 0}, {6, 6}, &taps);
  for (const ThresholdCase& c : kThresholdCases) {
    SCOPED_TRACE(::testing::Message() << c.dpi << " dpi, moved " << c.moved);
    engine::Screen::dpi = c.dpi;
    taps = 0;
    Vector2 dragged{};
    Input::PointerDown({500, 500});
    Frames(1);
    // The factors 0.6 and 0.8 make the move exactly c.moved long. At 11 pixels the axes are 6.6
    // and 8.8, both under 10, so only a limit on the true distance calls it a drag.
    Input::PointerMove({500 + c.moved * 0.6F, 500 + c.moved * 0.8F});
    Frames(1);
    // Read after the frame of the move and before the release, since the delta belongs to the
    // frame just run.
    dragged = dragged + Input::worldDragDelta();
    Input::PointerUp({500 + c.moved * 0.6F, 500 + c.moved * 0.8F});
    Frames(1);
    EXPECT_EQ(taps, c.tap ? 1 : 0);
    // A drag reports its whole way from the press.
    EXPECT_NEAR(dragged.x, c.tap ? 0 : c.moved * 0.6F, 1e-3F);
    // The drag includes the pixels covered before the limit was passed; a tap moves the world by
    // nothing.
    EXPECT_NEAR(dragged.y, c.tap ? 0 : c.moved * 0.8F, 1e-3F);
  }
}

// The press goes 60 pixels out, well past the limit, and returns to its start. Comparing only the
// press and release points would call it a tap, so the passing of the limit has to be remembered.
TEST_F(InputTest, ADragThatComesBackIsStillNoTap) {
  int taps = 0;
  MakeTarget("pot", {0, 0, 0}, {6, 6}, &taps);
  Input::PointerDown({500, 500});
  Input::PointerMove({560, 500});
  Input::PointerMove({500, 500});
  Input::PointerUp({500, 500});
  Frames(1);
  EXPECT_EQ(taps, 0);
  Tap({500, 500});
  EXPECT_EQ(taps, 1);
}

// A button in the middle of the screen, x 400..600 and y 450..550, in front of a world target that
// reaches far beyond it. A tap at (500, 500) is over both, one at (500, 700) over the target only.
class WorldBehindInterfaceTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    MakeTarget("plot", {0, 0, 0}, {8, 8}, &worldTaps);  // covers the screen from 100 to 900
    image = MakeImage("button", canvas->transform(), {0, 0}, {200, 100});
    button = image->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(button, [this] { ++clicks; });
  }
  int worldTaps = 0;
  int clicks = 0;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(WorldBehindInterfaceTest, TheWorldGetsOnlyTapsTheInterfaceDidNotTake) {
  Tap({500, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(worldTaps, 0);
  // The answer outlives the release: it can still be asked after the frame that ended the press.
  EXPECT_TRUE(Input::pressTakenByInterface());
  Tap({500, 700});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(worldTaps, 1);
  EXPECT_FALSE(Input::pressTakenByInterface());
}

// What stops a tap is the image under the pointer, not whether the button can act. The first two
// cases leave that image in place and swallow the tap; the last two take it out of the raycast and
// the world gets it.
TEST_F(WorldBehindInterfaceTest, AControlThatCannotActStillSwallowsTheTap) {
  struct Case {
    const char* name;
    void (*apply)(engine::Button*, engine::Image*);
    bool reachesWorld;
  };
  const Case cases[] = {
      {"not interactable", [](engine::Button* b, engine::Image*) { b->interactable = false; }, false},
      {"component disabled", [](engine::Button* b, engine::Image*) { b->SetEnabled(false); }, false},
      {"image not a raycast target", [](engine::Button*, engine::Image* i) { i->raycastTarget = false; },
       true},
      {"object hidden", [](engine::Button* b, engine::Image*) { b->gameObject()->SetActive(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = worldTaps = 0;
    c.apply(button, image);
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(worldTaps, c.reachesWorld ? 1 : 0);
    // Undoes whatever the case changed by setting all four switches back. The tap that follows
    // proves the button works again before the next case.
    button->interactable = true;
    button->SetEnabled(true);
    image->raycastTarget = true;
    button->gameObject()->SetActive(true);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(WorldBehindInterfaceTest, AFullScreenBlockerSwallowsATapMeantForAButtonBelowIt) {
  engine::RectTransform* block = engine::CreateUiObject(scene(), "block", canvas->transform());
  // Anchors in opposite corners with no extra size stretch the block over the whole canvas,
  // whatever its size.
  block->SetAnchors({0, 0}, {1, 1});
  block->SetSizeDelta({0, 0});
  // Fully transparent, yet it blocks: the alpha of the colour does not decide whether an image
  // takes a press.
  block->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  Tap({500, 500});
  Tap({500, 700});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(worldTaps, 0);
  block->gameObject()->SetActive(false);
  Tap({500, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WorldBehindInterfaceTest, AClickNeedsTheReleaseOverTheSameControl) {
  // Its centre is at (500, 700) on the screen, covering y 650..750, clear of the first button.
  auto* other = MakeImage("other", canvas->transform(), {0, 200}, {200, 100})
                    ->gameObject()
                    ->AddComponent<engine::Button>();
  int otherClicks = 0;
  other->onClick.AddListener(other, [&] { ++otherClicks; });
  Input::PointerDown({500, 500});
  Input::PointerUp({500, 700});
  Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 0);
  // The world gets nothing either, although the target lies below both points: the press began on
  // the interface.
  EXPECT_EQ(worldTaps, 0);
  // Out and back in before the release still clicks; the press shows while over the button.
  Input::PointerDown({500, 500});
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Pressed);
  // Over neither button, but still the same press, so the button only stops showing it and can
  // take it up again.
  Input::PointerMove({500, 800});
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Normal);
  Input::PointerMove({510, 505});
  Input::PointerUp({510, 505});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // The pointer still rests on the button after the release, hence highlighted and not normal.
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Highlighted);
}

TEST_F(WorldBehindInterfaceTest, ADragThatBeganOnTheInterfaceNeverMovesTheWorld) {
  Vector2 world{};
  Input::PointerDown({500, 500});
  Frames(1);
  // From the second step, y 560, the pointer is off the button and over the world target. The
  // press still belongs to the interface, so no drag may start there.
  for (float y = 520; y <= 800; y += 40) {
    Input::PointerMove({500, y});
    Frames(1);
    world = world + Input::worldDragDelta();
    EXPECT_FALSE(Input::isWorldDragging());
  }
  Input::PointerUp({500, 800});
  Frames(1);
  EXPECT_EQ(world, (Vector2{0, 0}));
  EXPECT_EQ(worldTaps, 0);
}

TEST_F(WorldBehindInterfaceTest, TheWheelReachesTheWorldOnlyAwayFromTheInterface) {
  // Over the button, so the wheel turn is kept from the world. The second position, y 800, is over
  // the world target alone.
  Input::PointerMove({500, 500});
  Input::Wheel(2);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::wheelDelta(), 0);
  Input::PointerMove({500, 800});
  Input::Wheel(2);
  Input::Pinch(1.5F);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::wheelDelta(), 2);
  EXPECT_FLOAT_EQ(Input::pinchFactor(), 1.5F);
  // Wheel input lasts for a single frame; without a new turn the delta is back at 0.
  Frames(1);
  EXPECT_FLOAT_EQ(Input::wheelDelta(), 0);
}

// The value is the place along the track: (400 - 300) / 400 is 0.25 and (600 - 300) / 400 is 0.75.
// At 900 the pointer is past the end, so the value stops at 1 while the slider keeps hold of the
// drag.
TEST_F(InputTest, ASliderFollowsThePressAndTheDrag) {
  engine::Image* track = MakeImage("slider", canvas->transform(), {0, 0}, {400, 40});  // x 300..700
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener(slider, [&](float v) { seen.push_back(v); });
  Input::PointerDown({400, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25F);
  Input::PointerMove({600, 510});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.75F);
  Input::PointerMove({900, 510});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  Input::PointerUp({900, 510});
  Frames(1);
  // One event for each change; the release at the same point adds none.
  EXPECT_EQ(seen, (std::vector<float>{0.25F, 0.75F, 1}));
  slider->interactable = false;
  Drag({400, 500}, {500, 500});
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(InputTest, TheWheelOverASliderMovesItByItsStepWithinItsRange) {
  engine::Image* track = MakeImage("slider", canvas->transform(), {0, 0}, {400, 40});  // x 300..700
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->SetMaxValue(2);
  slider->SetValue(1);
  std::vector<float> seen;
  // Added after the maximum and the start value are set, so only changes made by the wheel are
  // recorded.
  slider->onValueChanged.AddListener(slider, [&](float v) { seen.push_back(v); });
  Input::PointerMove({500, 500});
  struct Step {
    float wheel;
    float value;
  };
  // A step is a twentieth of the range: 0.1 here; away from the player raises the value.
  for (const Step& s : {Step{2, 1.2F}, Step{-1, 1.1F}, Step{30, 2}, Step{-50, 0}}) {
    SCOPED_TRACE(s.wheel);
    Input::Wheel(s.wheel);
    Frames(1);
    EXPECT_NEAR(slider->value(), s.value, 1e-5F);
  }
  // Each of the four turns changed the value once, also the two that were cut off: 1.1 + 3 stops
  // at 2, and 2 - 5 stops at 0.
  EXPECT_EQ(seen.size(), 4U);
  EXPECT_FLOAT_EQ(Input::wheelDelta(), 0) << "the slider took the wheel, not the world";
  slider->interactable = false;
  Input::Wheel(3);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->interactable = true;
  Input::PointerMove({100, 100});  // off the slider
  Input::Wheel(3);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

// A component that is told of taps through the TapHandler interface, next to the collider's own
// onTap callback.
class Counter : public engine::Component, public engine::TapHandler {
 public:
  void OnTap() override { ++taps; }
  int taps = 0;
};

// Sorting order decides first, then depth, then which came later. On the screen the floor covers
// 400..600 both ways, the table x 450..650 and the near one y 450..650, so the three taps peel off
// one collider at a time.
TEST_F(InputTest, TheTopmostColliderUnderTheTapGetsIt) {
  std::vector<std::string> order;
  auto make = [&](const std::string& name, engine::Vector3 at, int sortingOrder) {
    engine::BoxCollider2D* c = MakeTarget(name, at, {2, 2}, nullptr);
    c->onTap = [&order, name] { order.push_back(name); };
    c->gameObject()->AddComponent<engine::SpriteRenderer>()->sortingOrder = sortingOrder;
    return c;
  };
  engine::BoxCollider2D* floor = make("floor", {0, 0, 0}, 0);
  // Its order of 3 beats the near one, although that lies closer to the camera.
  engine::BoxCollider2D* table = make("table", {0.5F, 0, 0}, 3);
  engine::BoxCollider2D* near = make("near", {0, 0.5F, -1}, 0);
  Tap({520, 520});  // all three
  Tap({420, 480});  // floor and near
  Tap({420, 420});  // floor only
  EXPECT_EQ(order, (std::vector<std::string>{"table", "near", "floor"}));
  order.clear();
  // Two ways out of the running: the table's whole object is hidden, while the near one only has
  // its collider disabled.
  table->gameObject()->SetActive(false);
  near->SetEnabled(false);
  Tap({520, 520});
  EXPECT_EQ(order, (std::vector<std::string>{"floor"}));
  // Equal order and depth: the later one, drawn on top, wins.
  order.clear();
  make("later", {0, 0, 0}, 0);
  Tap({500, 500});
  EXPECT_EQ(order, (std::vector<std::string>{"later"}));
  // Tap handlers of the object hear it too, when enabled.
  auto* counter = floor->gameObject()->AddComponent<Counter>();
  // Moves the floor to x 700..900, clear of the "later" collider, which would win at the old
  // place.
  floor->transform()->SetLocalPosition({3, 0, 0});
  Tap({800, 500});
  EXPECT_EQ(counter->taps, 1);
  counter->SetEnabled(false);
  Tap({800, 500});
  EXPECT_EQ(counter->taps, 1);
}

// A tap in the frame of a destroy reaches nothing that goes: the collider below takes it.
TEST_F(InputTest, ATapMissesWhatGoesThisFrame) {
  enum class Going { Object, Parent, Collider, Handler };
  struct Case {
    Going going;
    const char* label;
  };
  const std::vector<Case> cases{{Going::Object, "the object destroyed"},
                                {Going::Parent, "its parent destroyed"},
                                {Going::Collider, "its collider destroyed"},
                                {Going::Handler, "its tap handler destroyed"}};
  int floorTaps = 0;
  // Lies below the crate in every case, so a tap the crate no longer takes is counted here and not
  // lost.
  MakeTarget("floor", {0, 0, 0}, {4, 4}, &floorTaps);
  for (const Case& c : cases) {
    engine::GameObject* stand = scene().CreateGameObject("stand");
    // In the parent case the stand is gone by the end of the round, and the handle then reads null
    // instead of dangling.
    const engine::Ref<engine::GameObject> standLeft(stand);
    int taps = 0;
    engine::BoxCollider2D* crate = MakeTarget("crate", {0, 0, -1}, {1, 1}, &taps);
    crate->transform()->SetParent(stand->transform());
    auto* handler = crate->gameObject()->AddComponent<Counter>();
    // A first tap while all is whole: both the callback and the handler hear it, so later counts
    // start from 1.
    Tap({500, 500});
    ASSERT_EQ(taps, 1) << c.label;
    ASSERT_EQ(handler->taps, 1) << c.label;
    floorTaps = 0;
    switch (c.going) {
      case Going::Object:
        scene().Destroy(crate->gameObject());
        break;
      case Going::Parent:
        scene().Destroy(stand);
        break;
      case Going::Collider:
        scene().Destroy(crate);
        break;
      case Going::Handler:
        scene().Destroy(handler);
        break;
    }
    // Queued now, dispatched in the next frame before the destroy ends it.
    engine::Input::PointerDown({500, 500});
    engine::Input::PointerUp({500, 500});
    Frames(1);
    // Losing only the handler leaves the collider in place, so the crate still takes the tap and
    // the floor gets none. In the other three cases the tap falls through to the floor.
    const bool colliderStays = c.going == Going::Handler;
    EXPECT_EQ(taps, colliderStays ? 2 : 1) << c.label;
    EXPECT_EQ(floorTaps, colliderStays ? 0 : 1) << c.label;
    if (colliderStays) {
      EXPECT_EQ(crate->gameObject()->GetComponent<Counter>(), nullptr) << c.label;
    }
    scene().Destroy(standLeft.get());
    Frames(1);
  }
}

// Unturned, the box covers x 0..2 and y 0.75..1.25 in the world; turned by 90 degrees it covers x
// 0.75..1.25 and y 0..2. The two taps tell these apart.
TEST_F(InputTest, ARotatedOrScaledColliderFollowsItsObject) {
  int taps = 0;
  engine::BoxCollider2D* c = MakeTarget("sign", {1, 1, 0}, {2, 0.5F}, &taps);
  c->transform()->SetLocalRotation(90);
  Tap({600, 680});  // (1, 1.8) lies inside the box turned upright
  Tap({680, 600});  // (1.8, 1) would be inside unturned
  EXPECT_EQ(taps, 1);
  // A width of zero leaves no area to hit, so even a tap on the very centre misses.
  c->transform()->SetLocalScale({0, 1, 1});
  Tap({600, 600});
  EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, HelpersGiveTheScreenPointsToPress) {
  auto* button = MakeImage("button", canvas->transform(), {-200, 100}, {100, 50})
                     ->gameObject()
                     ->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  int taps = 0;
  engine::BoxCollider2D* target = MakeTarget("register", {2, -3, 0}, {1, 1}, &taps);
  // The offset moves the box away from its object's position. The helper must aim at the box:
  // (2.5, -3) in the world is (750, 200) on the screen.
  target->offset = {0.5F, 0};
  const auto b = Input::ScreenPointOf(button->gameObject());
  const auto t = Input::ScreenPointOf(target->gameObject());
  // Both results are optional, so the test stops here before either is read without a value.
  ASSERT_TRUE(b && t);
  EXPECT_EQ(*b, (Vector2{300, 600}));
  EXPECT_NEAR(t->x, 750, 1e-3F);
  EXPECT_NEAR(t->y, 200, 1e-3F);
  Tap(*b);
  Tap(*t);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(taps, 1);
  camera->SetEnabled(false);
  // A world point needs an enabled camera to have a place on the screen; without one the result is
  // empty, not a made-up point.
  EXPECT_FALSE(Input::ScreenPointOfWorld({0, 0, 0}).has_value());
}

TEST_F(InputTest, KeysAreDownForTheFrameTheyArrive) {
  Input::KeyDown("escape");
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_FALSE(Input::GetKeyDown("space"));
  // A frame without new keys clears the last ones, so a key counts for one frame even though no
  // release was sent.
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("escape"));
}

TEST_F(InputTest, ReplacingTheSceneForgetsThePress) {
  int taps = 0;
  MakeTarget("pot", {0, 0, 0}, {6, 6}, &taps);
  Input::PointerDown({500, 500});
  Frames(1);
  // The scene is replaced while the press is held. The release then arrives in a scene that never
  // saw it begin, and must not complete a tap.
  LoadScene("next", [](engine::Scene&) {});
  Input::PointerUp({500, 500});
  Frames(1);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(Input::pointerPressed());
}

}  // namespace
}  // namespace brew::testing
