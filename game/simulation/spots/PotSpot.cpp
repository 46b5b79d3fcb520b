#include "game/simulation/spots/PotSpot.h"

namespace brew {

void PotSpot::AddObject(ItemPtr data) {
  UpgradedSpot::AddObject(std::move(data));
  // Lighting the pot and resuming the brewing queue come with the pot.
}

}  // namespace brew
