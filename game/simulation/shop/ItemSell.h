#pragma once
// ItemSell: the component of every good's object: which item it is and the shop table it stands on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class TablePlace;

class ItemSell : public engine::Component {
 public:
  // The good's item.
  ItemPtr itemData;
  // The table it stands on; empty once picked up.
  engine::Ref<TablePlace> table;

  // Hides the good's child "shadow" (a good in a hand or in the air casts none).
  void HideShadow();
};

}  // namespace brew
