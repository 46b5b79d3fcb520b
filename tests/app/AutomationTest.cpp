/*
 * Runs short automation scripts against a small test scene and checks what they reach, print or
 * refuse. Each script goes through ParseScript and RunScript with the game's hooks, and the
 * effects are read from tap and click counters, a field's text or captured output. Failing scripts
 * go through ExpectFailure, which compares only a part of the message, so the wording quoted in
 * these tests has to follow the messages of the script code.
 */
#include <gtest/gtest.h>

#include "app/Automation.h"
#include "app/Script.h"
#include "engine/input/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/input/InputTestScene.h"

namespace {

using brew::app::MakeGameHooks;
using brew::app::ParseScript;
using brew::app::RunScript;
using brew::app::ScriptError;

class Automation : public brew::testing::InputTest {
 protected:
  // Expects the script to stop with a message containing `why`.
  void ExpectFailure(const std::string& script, const std::string& why) {
    try {
      RunScript(ParseScript(script), runner, MakeGameHooks(runner, {}));
      // Reached only when the script ran to its end. An exception other than ScriptError is not
      // caught here and fails the test by itself.
      ADD_FAILURE() << "the script should fail: " << script;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
};

TEST_F(Automation, TapReachesAWorldObjectThroughTheRealInputPath) {
  int taps = 0;
  MakeTarget("Cauldron", {1, 1, 0}, {1, 1}, &taps);
  // Two taps with a pause between them must count as two, so a tap has to release what it pressed.
  RunScript(ParseScript("tap Cauldron\nwait 0.1\ntap Cauldron"), runner, MakeGameHooks(runner, {}));
  EXPECT_EQ(taps, 2);
}

TEST_F(Automation, ClickPressesAButton) {
  engine::Image* img = MakeImage("Save", canvas->transform(), {100, 100}, {200, 80});
  auto* button = img->gameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  RunScript(ParseScript("click Canvas/Save"), runner, MakeGameHooks(runner, {}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Automation, TargetsThatCannotBeReachedFailWithThePath) {
  int taps = 0;
  MakeTarget("Cauldron", {0, 0, 0}, {1, 1}, &taps);
  // Still in the scene but inactive, so its path gives the same error as one that does not exist.
  MakeTarget("Hidden", {3, 3, 0}, {1, 1}, &taps)->gameObject()->SetActive(false);
  scene().CreateGameObject("Bare")->transform()->SetLocalPosition({-3, -3, 0});
  ExpectFailure("tap Nowhere/At/All", "no active object at Nowhere/At/All");
  ExpectFailure("tap Hidden", "no active object at Hidden");
  ExpectFailure("click Cauldron", "Cauldron is not an interface element");
  ExpectFailure("tap Bare", "Bare has no collider under its screen point");
  // A full-screen blocker over the world and the buttons.
  MakeImage("Block", canvas->transform(), {0, 0}, {1000, 1000});
  ExpectFailure("tap Cauldron", "Cauldron is under the interface (Canvas/Block)");
  // Both targets share this counter, so zero shows that no refused command tapped either of them.
  EXPECT_EQ(taps, 0);
}

TEST_F(Automation, TypeWritesIntoTheFocusedFieldOnly) {
  engine::Image* img = MakeImage("Name", canvas->transform(), {100, 100}, {300, 80});
  auto* field = img->gameObject()->AddComponent<engine::InputField>();
  // Must run before the click below, which gives the field the focus.
  ExpectFailure("type wren", "line 1: type wren: no text field has the focus");
  // The second type adds to the text instead of replacing it. Its extra space before the word is
  // dropped, while the space inside "wren moss" is kept.
  RunScript(ParseScript("click Canvas/Name\ntype wren moss\ntype  ไทย"), runner, MakeGameHooks(runner, {}));
  EXPECT_EQ(field->text(), "wren mossไทย");
}

TEST_F(Automation, TargetsListsWhatATapOrClickReachesInHierarchyOrder) {
  int taps = 0;
  MakeTarget("Cauldron", {0, 0, 0}, {1, 1}, &taps);
  MakeTarget("Hidden", {3, 3, 0}, {1, 1}, &taps)->gameObject()->SetActive(false);
  const auto button = [this](const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::Image* img = MakeImage(name, parent, at, {120, 60});
    return img->gameObject()->AddComponent<engine::Button>();
  };
  engine::Image* list = MakeImage("List", canvas->transform(), {250, 250}, {260, 260});
  list->raycastTarget = false;
  // Added out of their order on the screen: the list keeps the hierarchy's order.
  button("Second", list->transform(), {0, -60});
  button("First", list->transform(), {0, 60});
  button("Off", canvas->transform(), {-300, 300})->interactable = false;
  button("Away", canvas->transform(), {-100, 300})->gameObject()->SetActive(false);
  button("Under", canvas->transform(), {300, -300});
  // Made after Under, at the same place and larger (200x200 over 120x60), so it covers that button
  // completely.
  MakeImage("Cover", canvas->transform(), {300, -300}, {200, 200});
  const auto targets = [this] {
    testing::internal::CaptureStdout();
    RunScript(ParseScript("targets"), runner, MakeGameHooks(runner, {}));
    return testing::internal::GetCapturedStdout();
  };
  // Hidden and Away are inactive, Off is not interactable and Under is covered, so none of them is
  // listed.
  EXPECT_EQ(targets(), "Canvas/List/Second\nCanvas/List/First\nCauldron\n");
  // Behind a full-screen blocker nothing is reached.
  MakeImage("Block", canvas->transform(), {0, 0}, {4000, 4000});
  EXPECT_EQ(targets(), "");
  EXPECT_EQ(taps, 0);
}

TEST_F(Automation, DumpAndShotNeedTheirFrontEnd) {
  // The empty second argument of MakeGameHooks in ExpectFailure supplies no way to take a picture.
  ExpectFailure("shot a.png", "shot is not available in this run");
  // No record is loaded in this scene: a dump says so as an error, and prints nothing.
  testing::internal::CaptureStdout();
  ExpectFailure("wait 0.1\ndump", "script line 2: dump: no record is loaded yet");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
