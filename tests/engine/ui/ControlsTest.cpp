/*
 * Tests the slider, toggle, toggle group and button by calling their setters and pointer handlers
 * directly, with no input routed through the scene. Handlers record into local lists and counters,
 * so a test can check how often they ran, in which order and with what value. Frames are run where
 * a result settles only with a frame, such as a destroyed object or a tint that follows a plain
 * flag. Several tests walk a table of steps on one control, each step starting from the state the
 * last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::PointerEventData;
using engine::SelectionState;

// GoogleTest builds a new fixture for each test, so every test starts with its own canvas on a
// 1000x1000 screen.
class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(1000, 1000);
    canvas = MakeCanvas("Canvas");
  }
  // Puts the control on the same object as a new Image. The tint tests rely on the control using
  // that Image as its target, since they never assign one.
  template <class T>
  T* MakeControl(const std::string& name, engine::Vector2 size = {200, 40}) {
    engine::Image* image = MakeImage(name, canvas->transform(), {0, 0}, size);
    return image->gameObject()->AddComponent<T>();
  }
  engine::Canvas* canvas = nullptr;
};

// A handler runs when the clamped value changes, not when the requested one does: after 2 has been
// clamped to 1, setting 5 gives 1 again and stays silent.
TEST_F(ControlsTest, SliderValueSetInCodeRunsItsHandlersOnEveryChangeClamped) {
  auto* slider = MakeControl<engine::Slider>("slider");
  std::vector<float> seen;
  slider->onValueChanged.AddListener(slider, [&](float v) { seen.push_back(v); });
  struct Step {
    float set;
    float value;
    bool runs;
  };
  // The order matters, because whether a step runs the handler depends on the value before it.
  // Four of the six steps change the value.
  const Step steps[] = {{0.85F, 0.85F, true}, {0.85F, 0.85F, false}, {2, 1, true},
                        {5, 1, false},        {-1, 0, true},         {0.5F, 0.5F, true}};
  for (const Step& s : steps) {
    const std::size_t before = seen.size();
    slider->SetValue(s.set);
    EXPECT_FLOAT_EQ(slider->value(), s.value) << "set " << s.set;
    // This has to be an ASSERT: if the handler did not run, the list could be empty and back()
    // below would be undefined.
    ASSERT_EQ(seen.size(), before + (s.runs ? 1 : 0)) << "set " << s.set;
    if (s.runs) {
      EXPECT_FLOAT_EQ(seen.back(), s.value);
    }
  }
  slider->SetValueWithoutNotify(0.1F);
  EXPECT_FLOAT_EQ(slider->value(), 0.1F);
  // Still the four calls from the steps, so the silent set added none.
  EXPECT_EQ(seen.size(), 4U);
}

TEST_F(ControlsTest, SliderRangeAndWholeNumbersReclampTheValue) {
  // A slider made in code, with no fill or handle, behaves the same.
  auto* slider = engine::CreateUiObject(scene(), "bare")->gameObject()->AddComponent<engine::Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener(slider, [&](float v) { seen.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetValue(7.6F);
  // Turning whole numbers on rounds the current 7.6 to 8 and counts as a change, so it runs the
  // handler.
  slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider->value(), 8);
  slider->SetMaxValue(5);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  // Widening the range leaves 5 where it is, so this adds no entry to the list checked below.
  slider->SetMinValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  slider->SetValue(-10);
  EXPECT_EQ(seen, (std::vector<float>{7.6F, 8, 5, -3}));
  // Halfway through the range from -3 to 5 is -3 + 0.5 * 8 = 1.
  slider->SetNormalizedValue(0.5F);
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(ControlsTest, SliderFillAndHandleFollowTheValue) {
  auto* slider = MakeControl<engine::Slider>("slider");
  engine::RectTransform* area = engine::CreateUiObject(scene(), "Fill Area", slider->transform());
  // Stretched over the whole slider, so the fill's anchors are fractions of the slider's 200
  // units.
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, 0});
  engine::RectTransform* fill = engine::CreateUiObject(scene(), "Fill", area);
  fill->SetSizeDelta({0, 0});
  // Assigned before the value is set, so that the change of value has a fill to place.
  slider->fillRect = fill;
  slider->SetValue(0.25F);
  EXPECT_EQ(fill->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(fill->anchorMax(), (engine::Vector2{0.25F, 1}));
  // A quarter of the 200 wide slider; the canvas has no scaler, so one unit is one pixel.
  EXPECT_NEAR(fill->WorldRect().width, 50, 1e-3F);
  slider->SetDirection(engine::Slider::Direction::RightToLeft);
  // The fill now grows from the right edge, so it starts at 1 - 0.25.
  EXPECT_EQ(fill->anchorMin(), (engine::Vector2{0.75F, 0}));
  // A filled image shows the value as its fill amount instead.
  auto* image = fill->gameObject()->AddComponent<engine::Image>();
  // Set before the next value, which then goes to the fill amount while the anchors return to the
  // full area.
  image->type = engine::Image::Type::Filled;
  slider->SetValue(0.6F);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.6F);
  EXPECT_EQ(fill->anchorMax(), (engine::Vector2{1, 1}));
}

TEST_F(ControlsTest, ToggleSetWithoutNotifyRunsNoHandler) {
  auto* toggle = MakeControl<engine::Toggle>("toggle");
  auto* check = MakeImage("check", toggle->transform(), {0, 0}, {20, 20});
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener(toggle, [&](bool on) { seen.push_back(on); });
  // Silent only towards handlers: the check mark still has to appear, with no frame run in
  // between.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->crossFadeAlpha, 1);
  EXPECT_TRUE(seen.empty());
  toggle->SetIsOn(true);  // no change, no call
  EXPECT_TRUE(seen.empty());
  toggle->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  EXPECT_FLOAT_EQ(check->crossFadeAlpha, 0);
  toggle->OnPointerClick({});
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  toggle->interactable = false;
  toggle->OnPointerClick({});
  EXPECT_TRUE(toggle->isOn());
}

// The group switches the old toggle off before the new one reports that it is on, and both changes
// reach their handlers.
TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
  auto* groupObj = engine::CreateUiObject(scene(), "group", canvas->transform());
  auto* group = groupObj->gameObject()->AddComponent<engine::ToggleGroup>();
  std::vector<std::string> calls;
  std::vector<engine::Toggle*> toggles;
  for (const char* name : {"high", "medium", "low"}) {
    auto* t = MakeControl<engine::Toggle>(name);
    t->SetGroup(group);
    // The name is captured by value because the loop variable ends with each pass; the string
    // literal it points to does not.
    t->onValueChanged.AddListener(
        t, [&calls, name](bool on) { calls.push_back(std::string(name) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(calls, (std::vector<std::string>{"high+", "high-", "low+"}));
  toggles[2]->OnPointerClick({});  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  // Set without notifying: no handler anywhere, the group still switches the others off.
  calls.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[2]->isOn());
  EXPECT_TRUE(calls.empty());
  // Unlike a click on the toggle that is on, this call may leave the group with none on.
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

// Three separate conditions can block a click: the button's own flag, its enabled state and a
// canvas group above it. Each is restored before the next is tried, so a count that stays at 1 is
// down to one cause.
TEST_F(ControlsTest, AButtonThatIsNotInteractableOrDisabledIgnoresClicks) {
  auto* button = MakeControl<engine::Button>("button");
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
  button->interactable = true;
  button->SetEnabled(false);
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(true);
  // The group sits on the canvas, an ancestor of the button, whose own flag stays true throughout.
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AControlFollowsTheCanvasGroupsAboveItAsTheyComeChangeAndGo) {
  engine::RectTransform* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::RectTransform* other = MakeImage("other", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::Image* image = MakeImage("button", panel, {0, 0}, {200, 40});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  // An alpha unlike the normal one lets the loop tell from the tint alone which state is shown.
  button->colors.disabledColor = {1, 1, 1, 0.25F};
  auto* closed = other->gameObject()->AddComponent<engine::CanvasGroup>();
  closed->interactable = false;
  // Filled in by the second step and captured by reference, so the later steps see it. After the
  // step that destroys the group, no step may use it.
  engine::CanvasGroup* group = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool interactable;
  };
  // The steps build on each other and cannot be reordered. Disabling the closed group frees the
  // button, and enabling it blocks the button again because its flag is still false.
  const Step steps[] = {
      {"no group", [] {}, true},
      {"a closed group added above",
       [&] {
         group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
         group->interactable = false;
       },
       false},
      {"the group opened", [&] { group->interactable = true; }, true},
      {"the group closed again", [&] { group->interactable = false; }, false},
      {"the group disabled", [&] { group->SetEnabled(false); }, true},
      {"the group enabled", [&] { group->SetEnabled(true); }, false},
      {"the group destroyed", [&] { scene().Destroy(group); }, true},
      {"moved under a closed panel", [&] { button->transform()->SetParent(other, false); }, false},
      {"moved back", [&] { button->transform()->SetParent(panel, false); }, true},
      {"a closed group on the button itself",
       [&] { image->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Frames(2);  // a destroyed group goes at the end of its frame; the look follows in the next
    EXPECT_EQ(button->IsInteractable(), step.interactable);
    EXPECT_FLOAT_EQ(image->tint.a, step.interactable ? 1 : 0.25F);
  }
}

// The button stays a child of the row throughout while the changes happen higher up, so watching
// only its direct parent would not be enough.
TEST_F(ControlsTest, AControlFollowsChangesFarAboveItWhileItsOwnParentStays) {
  engine::RectTransform* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::RectTransform* row = MakeImage("row", panel, {0, 0}, {400, 60})->rectTransform();
  engine::RectTransform* other = MakeImage("other", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::Image* image = MakeImage("button", row, {0, 0}, {200, 40});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  other->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
  engine::CanvasGroup* top = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool interactable;
  };
  // Each change is undone by the step after it, so a false result comes from that one change.
  const Step steps[] = {
      {"as made", [] {}, true},
      {"its panel moved under a closed one", [&] { panel->SetParent(other, false); }, false},
      {"its panel moved back", [&] { panel->SetParent(canvas->transform(), false); }, true},
      {"its row moved under the closed one", [&] { row->SetParent(other, false); }, false},
      {"its row moved back", [&] { row->SetParent(panel, false); }, true},
      {"a closed group added on the canvas",
       [&] {
         top = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
         top->interactable = false;
       },
       false},
      {"that group destroyed", [&] { scene().Destroy(top); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The last step destroys a group, which takes the same two frames as in the test above.
    Frames(2);
    EXPECT_EQ(button->IsInteractable(), step.interactable);
  }
}

TEST_F(ControlsTest, TheVisualStateReachesTheTargetGraphicsTint) {
  auto* button = MakeControl<engine::Button>("button");
  auto* image = button->GetComponent<engine::Image>();
  button->colors.pressedColor = {0.5F, 0.5F, 0.5F, 1};
  button->colors.disabledColor = {1, 1, 1, 0.25F};
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
  button->OnPointerEnter({});
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
  button->OnPointerDown({});
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
  // The pressed colour arrives within the pointer call itself, without a frame.
  EXPECT_FLOAT_EQ(image->tint.r, 0.5F);
  // Both calls are needed to get back to Normal, as the pointer is still over the button after the
  // release.
  button->OnPointerUp({});
  button->OnPointerExit({});
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
  button->interactable = false;
  Frames(1);  // the tint follows the interactable flag every frame
  EXPECT_FLOAT_EQ(image->tint.a, 0.25F);
  EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.25F);
}

// The first argument of AddListener ties a handler to an owner, here an object other than the
// button.
TEST_F(ControlsTest, HandlersWithAnOwnerStopWhenTheOwnerIsGone) {
  auto* button = MakeControl<engine::Button>("button");
  auto* listener = engine::CreateUiObject(scene(), "listener");
  int clicks = 0;
  button->onClick.AddListener(listener->gameObject(), [&] { ++clicks; });
  // Every click adds one more handler worth 100, which makes it visible in the count when an added
  // handler first runs.
  button->onClick.AddListener(button, [&] { button->onClick.AddListener(button, [&] { clicks += 100; }); });
  button->OnPointerClick({});
  EXPECT_EQ(clicks, 1);  // a handler added while running waits for the next click
  scene().Destroy(listener->gameObject());
  // The listener goes at the end of the frame, so the frame must pass before the second click.
  Frames(1);
  button->OnPointerClick({});
  // The second click runs the handler added by the first, for 100, while the destroyed listener's
  // handler adds nothing: 1 + 100.
  EXPECT_EQ(clicks, 101);
}

}  // namespace
}  // namespace brew::testing
