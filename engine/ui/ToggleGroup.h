#pragma once
// ToggleGroup: at most one of its toggles is on; turning one on turns the others off (running
// their handlers when the change itself notifies). Without allowSwitchOff the toggle that is on
// stays on when clicked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  [[nodiscard]] bool AnyTogglesOn() const;
  [[nodiscard]] std::vector<Toggle*> toggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
