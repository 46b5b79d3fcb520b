/*
 * Darkens the outgoing floor at once, because the sprite fade does not reach its lights.
 */
#include "game/simulation/spots/FloorSpot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light2D.h"

namespace brew {

void FloorSpot::RetireOldLook(engine::GameObject& old) {
  for (engine::Light2D* light : old.GetComponentsInChildren<engine::Light2D>())
    light->gameObject()->SetActive(false);
}

}  // namespace brew
