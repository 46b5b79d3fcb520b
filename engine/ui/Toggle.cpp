/*
 * Passes a change of an on/off value through Set to the group, then the graphic, then the
 * handlers, whether it comes from a setter, a click or the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is told, so a handler of a toggle switched off there already reads
  // this one as on.
  isOn_ = on;
  if (on)
    if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() const {
  if (Graphic* g = graphic.get()) g->crossFadeAlpha = isOn_ ? 1.0F : 0.0F;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = newGroup;
  if (newGroup != nullptr) {
    newGroup->Register(this);
    // A toggle that joins while on switches the group's others off, and their handlers run.
    if (isOn_) newGroup->NotifyToggleOn(this, true);
  }
}

void Toggle::OnPointerClick(const PointerEventData& /*e*/) {
  if (!IsActive() || !IsInteractable()) return;
  // The group's rule limits clicks alone; SetIsOn(false) still turns the last toggle off.
  if (const ToggleGroup* g = group_.get(); isOn_ && g != nullptr && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

}  // namespace engine
