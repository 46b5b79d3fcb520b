#pragma once
// The spot classes that content/layout.json may name in a world object's "spot".
#include "engine/core/ComponentRegistry.h"

namespace brew {

// Every spot class under its own name ("UpgradedSpot", "Counter", "TablePlace", ...).
const engine::ComponentRegistry& SpotTypes();

}  // namespace brew
