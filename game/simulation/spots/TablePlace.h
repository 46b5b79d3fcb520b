#pragma once
// TablePlace: a shop table (TableSpot1 to TableSpot12) that shows at most one good with a price tag.
#include "engine/core/Ref.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class Text;
}

namespace brew {

class ItemSell;
class PointTarget;

class TablePlace : public UpgradedSpot {
 public:
  // Where a customer stands to take the good.
  engine::Ref<PointTarget> target;
  // Parent of the good, apart from the table's own object so that restyling keeps the good.
  engine::Ref<engine::Transform> place;
  engine::Ref<engine::GameObject> priceObj;
  engine::Ref<engine::Text> priceText;
  // The good on the table; empty when the table is free.
  engine::Ref<ItemSell> item;
  // A customer has chosen this table and is on the way to its good.
  bool booked = false;

  void AddObject(ItemPtr data) override;
};

}  // namespace brew
