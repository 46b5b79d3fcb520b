#include "game/simulation/spots/PlantSpot.h"

namespace brew {

void PlantSpot::AddObject(ItemPtr item) {
  UpgradedSpot::AddObject(std::move(item));
  // Binding the plot's record and showing its growth come with the plots.
}

}  // namespace brew
