/*
 * Switches off a good's shadow by its child's name, doing nothing without one.
 */
#include "game/simulation/shop/ItemSell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace brew {

void ItemSell::HideShadow() {
  if (engine::Transform* shadow = transform()->Find("shadow")) shadow->gameObject()->SetActive(false);
}

}  // namespace brew
