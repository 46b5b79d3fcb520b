#pragma once
// WallSpot: the shop wall; a new wall cross-fades over the old one, whose decorations go at once.
#include "game/simulation/spots/CrossFadeSpot.h"

namespace brew {

class WallSpot : public CrossFadeSpot {
 protected:
  // Deactivates every direct child of the old wall.
  void RetireOldLook(engine::GameObject& old) override;
};

}  // namespace brew
