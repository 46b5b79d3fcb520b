#pragma once
// InputField: a one-line text field of the interface. A click on it gives it the focus (one field
// has it at a time); the focused field takes the text the player types (Input::TextInput) and
// "backspace", and loses the focus to "return", "escape", a click elsewhere or being disabled. The
// words show in `textComponent`: as typed, or one bullet per character for a password, with a caret
// while focused; `placeholder` shows while the field is empty.
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  bool password = false;
  // The most characters (code points) the field holds.
  std::size_t characterLimit = 256;
  // Raised by "return" in the focused field.
  UiEvent<> onSubmit;

  [[nodiscard]] const std::string& text() const { return text_; }
  // Sets the words (cut to the limit) and shows them.
  void SetText(const std::string& value);
  [[nodiscard]] bool isFocused() const;
  void Focus();
  // The field that has the focus, or nullptr.
  static InputField* Focused();
  // Drops the focus, whichever field has it.
  static void ClearFocus();

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  std::string text_;
  long long focusFrame_ = -1;  // the frame the focus came
};

}  // namespace engine
