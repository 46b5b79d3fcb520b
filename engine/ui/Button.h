#pragma once
// Button: runs its onClick handlers when pressed and released over it, if interactable and enabled.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
