#pragma once
// PotionTableSpot: one of the two apothecary tables where finished potions wait for the witch.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class Database;
class PointTarget;
class ShopManager;
class StorageManager;

class PotionTableSpot : public UpgradedSpot {
 public:
  // One place of the table: the potion standing there (none when free) and its local position
  // under the potion parent.
  class BottlePosition {
   public:
    BottlePosition(engine::Ref<engine::GameObject> bottleObj, engine::Vector2 place)
        : bottle(std::move(bottleObj)), position(place) {}
    engine::Ref<engine::GameObject> bottle;
    engine::Vector2 position;
  };

  // Where the witch stands at the table (a marker of kind Potion).
  engine::Ref<PointTarget> target;
  engine::Ref<engine::Transform> potionsTrf;
  int bottles = 0;
  std::vector<BottlePosition> bottlePosition;
  engine::Ref<Database> db;
  engine::Ref<StorageManager> storage;
  engine::Ref<ShopManager> shop;
  bool _gathering = false;
  int indGather = 0;
  // This table's list in the save record: entry i names the potion on place i, "" when free.
  std::shared_ptr<std::vector<std::string>> potions;

  PotionTableSpot() { bottlePosition.reserve(8); }
};

}  // namespace brew
