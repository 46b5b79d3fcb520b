// The text field: the focus, typing, backspace by whole characters, the password's bullets and the
// limit.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputTestScene.h"

namespace brew::testing {
namespace {

using engine::Input;
using engine::InputField;

class InputFieldTest : public InputTest {
 protected:
  // Builds the image that takes the press, a label below it for the words, and the field joined to
  // that label. The label is no raycast target, so a press on the words lands on the field's own
  // image. The position counts from the middle of the screen.
  InputField* MakeField(const std::string& name, engine::Vector2 at) {
    engine::Image* back = MakeImage(name, canvas->transform(), at, {300, 80});
    engine::Image* label = MakeImage("Text", back->transform(), {0, 0}, {280, 70});
    label->raycastTarget = false;
    auto* words = label->gameObject()->AddComponent<engine::Text>();
    auto* field = back->gameObject()->AddComponent<InputField>();
    field->textComponent = words;
    return field;
  }
  static std::string Shown(const InputField& f) {
    const engine::Text* t = f.textComponent.get();
    return t != nullptr ? t->text : "(no text)";
  }
  // Input is only queued by the call and reaches the field when the frame dispatches it, so the
  // frame must run before a test looks at the text.
  void Type(const std::string& text) {
    Input::TextInput(text);
    Frames(1);
  }
  void Key(const std::string& key) {
    Input::KeyDown(key);
    Frames(1);
  }
};

// The fields are centred at x 300 and 700 on the screen and are 300 wide, so they do not overlap
// and each tap picks exactly one.
TEST_F(InputFieldTest, AClickGivesTheFocusAndTheFocusedFieldAloneTakesTheTyping) {
  InputField* a = MakeField("A", {-200, 0});
  InputField* b = MakeField("B", {200, 0});
  Frames(1);
  // No field has the focus yet, so the text is dropped and not kept for the field that is focused
  // next.
  Type("lost");
  EXPECT_EQ(a->text(), "");
  EXPECT_EQ(InputField::Focused(), nullptr);

  Tap({300, 500});
  EXPECT_TRUE(a->isFocused());
  Type("wren");
  EXPECT_EQ(a->text(), "wren");
  EXPECT_EQ(Shown(*a), "wren|") << "a caret while focused";

  Tap({700, 500});
  EXPECT_TRUE(b->isFocused());
  // The caret belongs to the shown text only and goes with the focus; text() stays "wren"
  // throughout.
  EXPECT_EQ(Shown(*a), "wren");
  Type("moss");
  EXPECT_EQ(a->text(), "wren");
  EXPECT_EQ(b->text(), "moss");

  Tap({500, 900});  // nothing there
  EXPECT_EQ(InputField::Focused(), nullptr) << "a press elsewhere takes the focus";
  Type("x");
  EXPECT_EQ(b->text(), "moss");
}

// One backspace removes a whole UTF-8 character and not a byte: the Thai word goes from nine bytes
// to six, and the emoji loses all four of its bytes at once.
TEST_F(InputFieldTest, TypingAndBackspaceWorkByWholeCharacters) {
  struct Case {
    const char* typed;
    int backspaces;
    const char* text;
  };
  const Case cases[] = {
      {"abc", 1, "ab"},          {"ไทย", 1, "ไท"},  // three bytes a character
      {"é🙂", 1, "é"},                           // four bytes
      {"é🙂", 2, ""},         {"a", 3, ""},      // nothing more to remove
      {"a\tb\nc\x7f", 0, "abc"},                    // control characters never enter the line
  };
  InputField* f = MakeField("F", {0, 0});
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // All cases share one field, so the text the last one left is cleared first.
    f->SetText("");
    Tap({500, 500});
    Type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) Key("backspace");
    EXPECT_EQ(f->text(), c.text);
  }
}

TEST_F(InputFieldTest, APasswordShowsABulletACharacterAndTheLimitHolds) {
  InputField* f = MakeField("F", {0, 0});
  f->password = true;
  f->characterLimit = 5;
  Frames(1);
  Tap({500, 500});
  // Two characters in three bytes, so two bullets show that characters are counted and not bytes.
  Type("sé");
  EXPECT_EQ(Shown(*f), "••|");
  // Two of the five places are taken, so only "cre" of these six characters still fits.
  Type("cret!!");
  EXPECT_EQ(f->text(), "sécre");
  // Text set from code is cut to the limit as well, not just typed text.
  f->SetText("toolongtext");
  EXPECT_EQ(f->text(), "toolo");
}

TEST_F(InputFieldTest, ReturnSubmitsAndEscapeOnlyDropsTheFocus) {
  InputField* f = MakeField("F", {0, 0});
  int submits = 0;
  // The field owns its own listener, so the callback cannot outlive it.
  f->onSubmit.AddListener(f, [&submits] { ++submits; });
  Frames(1);
  Tap({500, 500});
  Key("escape");
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(submits, 0);
  Tap({500, 500});
  Key("return");
  EXPECT_FALSE(f->isFocused());
  // Both keys drop the focus, but only the return adds a submit: the count was still 0 after the
  // escape.
  EXPECT_EQ(submits, 1);
}

TEST_F(InputFieldTest, AHiddenOrDisabledFieldLetsTheFocusGo) {
  InputField* f = MakeField("F", {0, 0});
  Frames(1);
  Tap({500, 500});
  f->gameObject()->SetActive(false);
  // Hiding the object releases the focus at once, without a frame in between. The interactable
  // flag below is checked after a frame.
  EXPECT_EQ(InputField::Focused(), nullptr);
  f->gameObject()->SetActive(true);
  Tap({500, 500});
  f->interactable = false;
  Frames(1);
  EXPECT_EQ(InputField::Focused(), nullptr);
  Tap({500, 500});
  EXPECT_EQ(InputField::Focused(), nullptr) << "a field that is not interactable takes no focus";
}

}  // namespace
}  // namespace brew::testing
