/*
 * Switches off the old wall's direct children and leaves the old wall object itself as it is.
 */
#include "game/simulation/spots/WallSpot.h"

#include "engine/core/GameObject.h"

namespace brew {

void WallSpot::RetireOldLook(engine::GameObject& old) {
  for (engine::Transform* child : old.transform()->children()) child->gameObject()->SetActive(false);
}

}  // namespace brew
