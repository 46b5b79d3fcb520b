/*
 * Edits a line of UTF-8 text and shares one static focus reference among all fields. Changes to
 * the text or the focus end in Refresh(), which rebuilds the shown string, caret and placeholder
 * from scratch. Update() reads the values Input::Dispatch() stored, so Dispatch() has to run
 * earlier in the frame.
 */
#include "engine/input/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Ref<InputField>& FocusRef() {
  static Ref<InputField> focused;  // the one field with the focus; empty when its object is gone
  return focused;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

// The first `limit` code points of s.
std::string CutTo(const std::string& s, std::size_t limit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // Cuts only at the start of a character, never inside one. For "aéb" (4 bytes) and a limit of
    // 2, the loop stops at byte 3 and returns "aé".
    if (n == limit) return s.substr(0, i);
    ++n;
  }
  return s;
}

// Without control characters (a pasted line break or tab never enters a one-line field).
std::string Printable(const std::string& s) {
  std::string out;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, which keeps multi-byte characters whole.
    if (b >= 0x20 && b != 0x7F) out += c;
  }
  return out;
}

}  // namespace

void InputField::SetText(const std::string& value) {
  text_ = CutTo(Printable(value), characterLimit);
  Refresh();
}

bool InputField::isFocused() const { return FocusRef().get() == this; }

void InputField::Focus() {
  if (!IsActive() || !IsInteractable()) return;
  InputField* before = Focused();
  FocusRef() = this;
  // A press and its release can arrive in one frame; without this stamp, Update() would take that
  // same press for a click elsewhere and drop the new focus.
  focusFrame_ = Time::frameCount;
  if (before != nullptr && before != this) before->Refresh();
  Refresh();
}

InputField* InputField::Focused() { return FocusRef().get(); }

void InputField::ClearFocus() {
  InputField* before = Focused();
  FocusRef().reset();
  if (before != nullptr) before->Refresh();
}

void InputField::OnPointerClick(const PointerEventData& /*e*/) { Focus(); }

void InputField::Update() {
  if (!isFocused()) return;
  // A press that did not give the focus this frame went elsewhere: it takes the focus away.
  if (Input::pointerWentDown() && focusFrame_ != Time::frameCount) {
    ClearFocus();
    return;
  }
  if (!IsInteractable()) {
    ClearFocus();
    return;
  }
  bool changed = false;
  if (const std::string& typed = Input::typedText(); !typed.empty()) {
    text_ = CutTo(text_ + Printable(typed), characterLimit);
    changed = true;
  }
  if (Input::GetKeyDown("backspace") && !text_.empty()) {
    // Steps back over continuation bytes to the lead byte, so that a three-byte character goes as
    // a whole.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    changed = true;
  }
  if (changed) Refresh();
  if (Input::GetKeyDown("return") || Input::GetKeyDown("escape")) {
    const bool submit = Input::GetKeyDown("return");
    // The focus goes first, so that an onSubmit listener can focus a field and have it stay
    // focused.
    ClearFocus();
    if (submit) onSubmit.Invoke();
  }
}

void InputField::OnDisable() {
  // No ClearFocus() here, since Refresh() below redraws this field anyway.
  if (isFocused()) FocusRef().reset();
  Selectable::OnDisable();
  Refresh();
}

void InputField::Refresh() {
  std::string shown;
  if (password) {
    for (std::size_t i = CodePoints(text_); i > 0; --i) shown += "\u2022";
  } else {
    shown = text_;
  }
  if (isFocused()) shown += "|";
  if (Text* t = textComponent.get()) t->text = shown;
  if (Text* p = placeholder.get()) p->SetEnabled(text_.empty() && !isFocused());
}

}  // namespace engine
