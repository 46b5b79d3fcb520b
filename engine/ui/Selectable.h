#pragma once
// Selectable: the base of the interface controls (Button, Toggle, Slider). It tracks the pointer
// over it and exposes its visual state; with the colour-tint transition it writes the state's
// colour into the target graphic's `tint` every frame for the renderer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96F, 0.96F, 0.96F, 1};
  Color pressedColor{0.784F, 0.784F, 0.784F, 1};
  Color disabledColor{0.784F, 0.784F, 0.784F, 0.5F};
  float colorMultiplier = 1;
};

class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint };

  // A control that is not interactable ignores the player but still takes the pointer when one
  // of its graphics is a raycast target.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic that shows the state; the Graphic on the same object when left empty.
  Ref<Graphic> targetGraphic;

  // interactable, and every CanvasGroup above allows interaction.
  [[nodiscard]] bool IsInteractable() const { return interactable && groups_.InteractableAt(gameObject()); }
  // Active in the hierarchy and the component enabled.
  [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }
  [[nodiscard]] SelectionState currentSelectionState() const;
  [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
  [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
  // Writes the current state's colour (colour block colour times the multiplier) into the target
  // graphic's tint (done every frame while enabled).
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
  [[nodiscard]] SelectionState StateWhen(bool active) const;
  [[nodiscard]] Color ColorOf(SelectionState state) const;
  void ApplyState(SelectionState state);
  mutable CanvasGroupChain groups_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
