#pragma once
// PotionTableSpot: one of the two apothecary tables where finished potions wait for the witch. Its
// eight places stand in two columns and four rows; the table's list in the save record names the
// potion on each place ("" for a free one), so a restart puts every potion back where it stood. The
// witch's collection carries them, place by place, to free shop tables, and into the storage chest
// once no shop table is free.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/TapHandler.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class Database;
class PointTarget;
class ShopManager;
class StorageManager;

class PotionTableSpot : public UpgradedSpot, public engine::TapHandler {
 public:
  static constexpr int kPlaces = 8;
  // Seconds between the steps of a collection: after a potion went to the shop, or into storage.
  static constexpr float kShopInterval = 0.3F;
  static constexpr float kStorageInterval = 0.2F;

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
  // This table's list in the save record (the record's own, looked up each time so that it is never
  // held past the record): entry i names the potion on place i, "" when free. Null without a record.
  [[nodiscard]] std::vector<std::string>* potions() const;

  PotionTableSpot() { bottlePosition.reserve(kPlaces); }

  // The table has its object and a free place.
  [[nodiscard]] bool IsAvailable() const { return obj && bottles < kPlaces; }
  // Places the table's object; a pot waiting for room brews at once.
  void AddObject(ItemPtr data) override;
  // Builds the places and puts the saved potions back on their places.
  void Init();
  // A potion on the lowest free place.
  void AddPotion(const std::string& potionName);
  // A tap on the table: the witch goes there.
  void SelectTable();
  void OnTap() override { SelectTable(); }
  // The witch is at the table: the potions are carried off, or the table is empty.
  void CollectPotion();
  // One step of the collection.
  void Gathering();

 private:
  // The potion standing on place i, dropping in.
  void PutOn(int i, const std::string& potionName);
  // The end of a collection: the errand ends and the pot resumes.
  void EndGathering();

  // A potion of this collection found no place.
  bool refused_ = false;
};

}  // namespace brew
