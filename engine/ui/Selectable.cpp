#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

SelectionState Selectable::currentSelectionState() const { return StateWhen(IsActive()); }

inline SelectionState Selectable::StateWhen(bool active) const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (!active) return SelectionState::Normal;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

inline Color Selectable::ColorOf(SelectionState state) const {
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  const float m = colors.colorMultiplier;
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}

namespace {

// The look's graphic when no target is set: searched, so kept out of the frame's usual path.
[[gnu::noinline]] Graphic* OwnGraphic(const Selectable& s) { return s.GetComponent<Graphic>(); }

}  // namespace

inline Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.value().get()) return g;
  return OwnGraphic(*this);
}

void Selectable::ApplyTransition() { ApplyState(currentSelectionState()); }

inline bool Selectable::Paint(Graphic& g, Color tint) {
  g.tint = tint;
  if (g.tintedBy_ == this) return true;
  if (Selectable* before = g.tintedBy_.get()) before->ResumeSteps();
  g.tintedBy_ = this;
  return false;
}

inline bool Selectable::ApplyState(SelectionState state) {
  Graphic* g = Target();
  if (g == nullptr) return true;
  return Paint(*g, transition == Transition::ColorTint ? ColorOf(state) : Color{1, 1, 1, 1});
}

// The frame's look in one pass. Then a control without an Update of its own rests until something its
// look depends on changes: all of that tells it, unless its graphic lies on another object (whose going
// it would not hear of) or another control wrote the graphic's tint since this one did.
void Selectable::LateUpdate() {
  const bool alone = ApplyState(StateWhen(true));
  const Graphic* g = targetGraphic.value().get();
  if (alone && UpdateIsIdle() && (g == nullptr || g->gameObject() == gameObject())) PauseSteps();
}

void Selectable::Awake() {
  WatchChain();
  if (!targetGraphic.value()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  if (Graphic* g = Target()) Paint(*g, Color{1, 1, 1, 1});
}

void Selectable::OnPointerEnter(const PointerEventData& /*e*/) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData& /*e*/) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnPointerDown(const PointerEventData& /*e*/) {
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData& /*e*/) {
  pointerDown_ = false;
  ApplyTransition();
}

}  // namespace engine
