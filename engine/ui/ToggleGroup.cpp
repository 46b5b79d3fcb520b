/*
 * Holds the toggles that joined and, when one turns on, sets the others off through Toggle::Set,
 * which calls back here just for a change to on, so the two do not loop.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
  for (const auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also sweeps out entries whose toggle is gone.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.get() == nullptr || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* p = t.get()) out.push_back(p);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::ranges::any_of(toggles(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // toggles() returns a new vector, so a handler that joins or leaves the group does not upset
  // this loop.
  for (Toggle* t : toggles())
    if (t != toggle) t->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (Toggle* t : toggles()) t->Set(false, sendCallback);
}

}  // namespace engine
