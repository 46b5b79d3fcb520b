#pragma once
// PoundSpot: the greenhouse pond's spot; no behaviour of its own.
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class PoundSpot : public UpgradedSpot {};

}  // namespace brew
