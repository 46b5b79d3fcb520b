#pragma once
// ChestSpot: the storage chest's spot; no behaviour of its own.
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class ChestSpot : public UpgradedSpot {};

}  // namespace brew
