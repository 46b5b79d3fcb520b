#include "game/simulation/spots/BottleSpot.h"

namespace brew {

void BottleSpot::AddObject(ItemPtr data) {
  UpgradedSpot::AddObject(std::move(data));
  // Showing the bottles and resuming the refill come with the bottle rack.
}

void BottleSpot::FX() {
  UpgradedSpot::FX();
  // The rack's own reveal comes with the bottle rack.
}

void BottleSpot::Upgrade() {
  // The larger rack comes with the bottle rack.
}

}  // namespace brew
