/*
 * Maps the spot names that the layout may use to the component classes they create. One registry
 * is built at the first call and every later call returns the same one. A new spot class needs its
 * include and its Register line here before the layout can name it.
 */
#include "game/scene/SpotTypes.h"

#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/ChestSpot.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/FloorSpot.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "game/simulation/spots/PoundSpot.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/simulation/spots/WallSpot.h"

namespace brew {

const engine::ComponentRegistry& SpotTypes() {
  static const engine::ComponentRegistry types = [] {
    engine::ComponentRegistry r;
    // The string is what the layout has to match, so renaming a class alone does not affect the
    // content.
    r.Register<UpgradedSpot>("UpgradedSpot");
    r.Register<Counter>("Counter");
    r.Register<TablePlace>("TablePlace");
    r.Register<PlantSpot>("PlantSpot");
    r.Register<PotSpot>("PotSpot");
    r.Register<PotionTableSpot>("PotionTableSpot");
    r.Register<BottleSpot>("BottleSpot");
    r.Register<FloorSpot>("FloorSpot");
    r.Register<WallSpot>("WallSpot");
    r.Register<ChestSpot>("ChestSpot");
    r.Register<PoundSpot>("PoundSpot");
    return r;
  }();
  return types;
}

}  // namespace brew
