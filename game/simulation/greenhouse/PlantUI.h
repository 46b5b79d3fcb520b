#pragma once
// PlantUI: the floating plot panel over a selected plot. Its prices, labels and level-up come with the
// plots themselves.
#include "engine/core/Component.h"

namespace brew {

class PlantUI : public engine::Component {
 public:
  // Hides the panel; it forgets its plot.
  void Hide() {}
};

}  // namespace brew
