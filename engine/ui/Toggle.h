#pragma once
// Toggle: an on/off control. A click flips it (if interactable and enabled); SetIsOn runs the
// onValueChanged handlers when the value changes, SetIsOnWithoutNotify never does. The check
// mark `graphic` is shown (crossFadeAlpha 1) while on and hidden (0) while off.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  [[nodiscard]] ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* newGroup);

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic() const;
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
