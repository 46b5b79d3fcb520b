#pragma once
// Selectable: the base of the interface controls (Button, Toggle, Slider). It tracks the pointer
// over it and exposes its visual state; with the colour-tint transition it keeps the state's colour
// in the target graphic's `tint` for the renderer. It rests (off the frame loop) while nothing its look
// depends on changes: its settings, the groups above it, its chain of parents and its object's
// components tell it when they do, and the pointer's events show the new state at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Watched.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  ColorBlock() = default;
  // The block of a control, which hears of every change to it.
  explicit ColorBlock(FieldWatcher* watcher) {
    for (Watched<Color>* c : {&normalColor, &highlightedColor, &pressedColor, &disabledColor})
      c->Watch(watcher);
    colorMultiplier.Watch(watcher);
  }
  Watched<Color> normalColor{nullptr, {1, 1, 1, 1}};
  Watched<Color> highlightedColor{nullptr, {0.96F, 0.96F, 0.96F, 1}};
  Watched<Color> pressedColor{nullptr, {0.784F, 0.784F, 0.784F, 1}};
  Watched<Color> disabledColor{nullptr, {0.784F, 0.784F, 0.784F, 0.5F}};
  Watched<float> colorMultiplier{nullptr, 1};
};

class Selectable : public Component, public PointerHandler, private FieldWatcher {
 public:
  enum class Transition { None, ColorTint };

  // A control that is not interactable ignores the player but still takes the pointer when one
  // of its graphics is a raycast target.
  Watched<bool> interactable{this, true};
  Watched<Transition> transition{this, Transition::ColorTint};
  ColorBlock colors{this};
  // The graphic that shows the state; the Graphic on the same object when left empty.
  Watched<Ref<Graphic>> targetGraphic{this, nullptr};

  // interactable, and every CanvasGroup above allows interaction.
  [[nodiscard]] bool IsInteractable() const { return interactable && groups_.InteractableAt(gameObject()); }
  // Active in the hierarchy and the component enabled.
  [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }
  [[nodiscard]] SelectionState currentSelectionState() const;
  [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
  [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
  // Writes the current state's colour (colour block colour times the multiplier) into the target
  // graphic's tint (kept so every frame while enabled).
  void ApplyTransition();

  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyTransition(); }
  void LateUpdate() override;  // only active ones update
  void OnDisable() override;
  [[nodiscard]] Graphic* Target() const;

 private:
  friend class CanvasGroup;
  // Back on the frame loop, for a look brought up to date at the next late update.
  void FieldChanged() override { ResumeSteps(); }
  void OnChainChanged() override { ResumeSteps(); }
  [[nodiscard]] SelectionState StateWhen(bool active) const;
  [[nodiscard]] Color ColorOf(SelectionState state) const;
  // Writes the state's look; true when this control wrote the graphic's tint last before too.
  bool ApplyState(SelectionState state);
  // Writes a tint, waking the control that wrote it last when that was another one: controls sharing a
  // graphic keep stepping, so that the last of them in the frame's order has the last word as ever.
  bool Paint(Graphic& g, Color tint);
  mutable CanvasGroupChain groups_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
