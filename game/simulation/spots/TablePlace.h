#pragma once
// TablePlace: a shop table (TableSpot1 to TableSpot12) that shows at most one good with a price tag.
#include "engine/core/Ref.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class WorldText;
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
  engine::Ref<engine::WorldText> priceText;
  // The good on the table; empty when the table is free.
  engine::Ref<ItemSell> item;
  // A customer has chosen this table and is on the way to its good.
  bool booked = false;

  // Places the table's object, then registers the table with the shop floor (once).
  void AddObject(ItemPtr data) override;
  // Shows the price tag with the price in plain digits.
  void SetPrice(int price);
  void HidePrice();

 protected:
  void Awake() override;
};

}  // namespace brew
