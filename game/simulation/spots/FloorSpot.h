#pragma once
// FloorSpot: the shop floor; a new floor cross-fades over the old one, whose lights go out at once.
#include "game/simulation/spots/CrossFadeSpot.h"

namespace brew {

class FloorSpot : public CrossFadeSpot {
 protected:
  // Deactivates the object of every 2D light in the old floor and its active descendants.
  void RetireOldLook(engine::GameObject& old) override;
};

}  // namespace brew
