#pragma once
// BottleUI: the bottle rack panel on the HUD. In play it starts the rack's refill and hides itself;
// its own object stays hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brew {

class BottleSpot;
class GameManager;
class SaveManager;

class BottleUI : public engine::Component {
 public:
  // Seconds a refill takes.
  static constexpr float kRefillSeconds = 5;

  engine::Ref<BottleSpot> bottle;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;

  // Hides the panel.
  void Hide();
  // Unless a refill runs already: the record's refill wait is set to 5 s and the rack's bar runs.
  void StartRefill();
};

}  // namespace brew
