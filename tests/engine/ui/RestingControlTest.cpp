#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {
namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 0.5F};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

void Paints(engine::Selectable& s, Color normal, Color highlighted, Color pressed, Color disabled) {
  s.colors.normalColor = normal;
  s.colors.highlightedColor = highlighted;
  s.colors.pressedColor = pressed;
  s.colors.disabledColor = disabled;
}

// A button that counts the frame loop's late steps it gets.
class CountedButton : public engine::Button {
 public:
  int lateSteps = 0;

 protected:
  void LateUpdate() override {
    ++lateSteps;
    Button::LateUpdate();
  }
};

// One with a frame step of its own, as a text field has.
class SteppingButton : public CountedButton {
 protected:
  void Update() override {}
};

class RestingControlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(1000, 1000);
    canvas = MakeCanvas("Canvas");
  }
  engine::Canvas* canvas = nullptr;
};

// Every change that bears on a control's look reaches the tint within the frame, also once the control
// has stood still for a while.
TEST_F(RestingControlTest, TheLookFollowsEveryChangeThatBearsOnIt) {
  engine::RectTransform* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::RectTransform* closed =
      MakeImage("closed", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  closed->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
  engine::RectTransform* holder =
      MakeImage("holder", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
  engine::Image* image = MakeImage("button", panel, {0, 0}, {200, 40});
  engine::Image* badge = MakeImage("badge", panel, {0, 0}, {40, 40});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  Paints(*button, kRed, kGreen, kBlue, kGrey);
  engine::CanvasGroup* group = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    engine::Image* shows;
    Color tint;
  };
  const Step steps[] = {
      {"as made", [] {}, image, kRed},
      {"not interactable", [&] { button->interactable = false; }, image, kGrey},
      {"interactable again", [&] { button->interactable = true; }, image, kRed},
      {"the pointer over it", [&] { button->OnPointerEnter({}); }, image, kGreen},
      {"the pointer down", [&] { button->OnPointerDown({}); }, image, kBlue},
      {"the pointer up and away",
       [&] {
         button->OnPointerUp({});
         button->OnPointerExit({});
       },
       image, kRed},
      {"a new normal colour", [&] { button->colors.normalColor = kYellow; }, image, kYellow},
      {"a multiplier", [&] { button->colors.colorMultiplier = 0.5F; }, image, {0.5F, 0.5F, 0, 0.5F}},
      {"the multiplier back", [&] { button->colors.colorMultiplier = 1; }, image, kYellow},
      {"a whole block assigned",
       [&] {
         engine::ColorBlock block = button->colors;
         block.normalColor = kCyan;
         button->colors = block;
       },
       image, kCyan},
      {"no transition", [&] { button->transition = engine::Selectable::Transition::None; }, image, kWhite},
      {"the tint transition", [&] { button->transition = engine::Selectable::Transition::ColorTint; }, image,
       kCyan},
      {"a closed group added above",
       [&] {
         group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
         group->interactable = false;
       },
       image, kGrey},
      {"the group opened", [&] { group->interactable = true; }, image, kCyan},
      {"the group closed again", [&] { group->interactable = false; }, image, kGrey},
      {"the group disabled", [&] { group->SetEnabled(false); }, image, kCyan},
      {"the group enabled", [&] { group->SetEnabled(true); }, image, kGrey},
      {"the group destroyed", [&] { scene().Destroy(group); }, image, kCyan},
      {"moved under a closed panel", [&] { button->transform()->SetParent(closed, false); }, image, kGrey},
      {"moved back", [&] { button->transform()->SetParent(panel, false); }, image, kCyan},
      {"its panel moved under the closed one", [&] { panel->SetParent(closed, false); }, image, kGrey},
      {"its panel moved back", [&] { panel->SetParent(holder, false); }, image, kCyan},
      {"a closed group added far above",
       [&] { holder->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false; }, image,
       kGrey},
      {"its panel moved away from it", [&] { panel->SetParent(canvas->transform(), false); }, image, kCyan},
      {"another object's graphic as its target", [&] { button->targetGraphic = badge; }, badge, kCyan},
      {"a colour shown there", [&] { button->colors.normalColor = kYellow; }, badge, kYellow},
      {"that graphic gone: its own again", [&] { scene().Destroy(badge->gameObject()); }, image, kYellow},
      {"its own graphic gone", [&] { scene().Destroy(image); }, nullptr, kYellow},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Frames(2);  // what is destroyed goes at the end of its frame; the look follows in the next
    if (step.shows == nullptr) continue;
    EXPECT_EQ(step.shows->tint, step.tint);
    Frames(3);  // and it stays so while the control rests
    EXPECT_EQ(step.shows->tint, step.tint);
  }
  // A graphic added to an object whose control has none shows the look from the next frame.
  auto* again = button->gameObject()->AddComponent<engine::Image>();
  again->tint = kBlue;
  Frames(1);
  EXPECT_EQ(again->tint, kYellow);
}

// Controls that share one graphic: the last of them in the frame's order has the last word, as when
// every control wrote its look every frame.
TEST_F(RestingControlTest, OfControlsSharingAGraphicTheLastInOrderHasTheLastWord) {
  engine::Image* image = MakeImage("shared", canvas->transform(), {0, 0}, {200, 40});
  auto* first = image->gameObject()->AddComponent<engine::Button>();
  auto* second = image->gameObject()->AddComponent<engine::Toggle>();
  Paints(*first, kRed, kGreen, kBlue, kGrey);
  Paints(*second, kYellow, kCyan, kWhite, kGrey);
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as made", [] {}},
      {"the pointer over the first", [&] { first->OnPointerEnter({}); }},
      {"the first not interactable", [&] { first->interactable = false; }},
      {"the first's colours changed", [&] { first->colors.disabledColor = kBlue; }},
      {"the pointer over the second and away",
       [&] {
         second->OnPointerEnter({});
         second->OnPointerExit({});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Frames(1);
    EXPECT_EQ(image->tint, kYellow);
    Frames(3);
    EXPECT_EQ(image->tint, kYellow);
  }
  // Switched off, the second gives the graphic back white; the first then shows its look again.
  second->SetEnabled(false);
  EXPECT_EQ(image->tint, kWhite);
  Frames(1);
  EXPECT_EQ(image->tint, kBlue);
}

// A control whose look stays as it is leaves the frame loop until something its look depends on changes;
// one with a frame step of its own keeps both steps.
TEST_F(RestingControlTest, AControlAtRestLeavesTheFrameLoopUntilAChange) {
  engine::Image* image = MakeImage("button", canvas->transform(), {0, 0}, {200, 40});
  auto* resting = image->gameObject()->AddComponent<CountedButton>();
  engine::Image* other = MakeImage("stepping", canvas->transform(), {0, 0}, {200, 40});
  auto* stepping = other->gameObject()->AddComponent<SteppingButton>();
  Frames(3);
  const int rested = resting->lateSteps;
  const int stepped = stepping->lateSteps;
  Frames(10);
  EXPECT_EQ(resting->lateSteps, rested);
  EXPECT_EQ(stepping->lateSteps, stepped + 10);
  resting->interactable = false;
  Frames(10);
  EXPECT_EQ(resting->lateSteps, rested + 1);
  resting->interactable = false;  // the same value: no change
  image->gameObject()->AddComponent<engine::CanvasGroup>();
  Frames(10);
  EXPECT_EQ(resting->lateSteps, rested + 2);
}

}  // namespace
}  // namespace brew::testing
