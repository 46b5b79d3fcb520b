#pragma once
// BottleUI: the floating bottle rack panel. Its buttons come with the bottle rack itself.
#include "engine/core/Component.h"

namespace brew {

class BottleUI : public engine::Component {
 public:
  // Hides the panel.
  void Hide() {}
};

}  // namespace brew
