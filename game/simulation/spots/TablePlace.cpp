#include "game/simulation/spots/TablePlace.h"

namespace brew {

void TablePlace::AddObject(ItemPtr data) {
  UpgradedSpot::AddObject(std::move(data));
  // Registering the table with the shop floor comes with the shop floor.
}

}  // namespace brew
