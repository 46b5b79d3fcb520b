#pragma once
// ApothecaryManager: restores the pot, the potion tables and the bottle rack at start, places finished
// potions and copies the running timers into the save record before a save.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brew {

class BottleSpot;
class Database;
class GameManager;
class PotionTableSpot;
class PotSpot;
class SaveManager;

class ApothecaryManager : public engine::Component {
 public:
  static constexpr const char* kTable1 = "PotionTableSpot1";
  static constexpr const char* kTable2 = "PotionTableSpot2";

  engine::Ref<PotSpot> pot;
  engine::Ref<BottleSpot> bottle;
  std::map<std::string, engine::Ref<PotionTableSpot>> potionTable;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;

  // Brings the bottles, the potion tables and the pot back.
  void Init();
  // Potion table 1 has room, or else table 2.
  [[nodiscard]] bool AnyTableAvailable() const;
  // A finished potion onto table 1 when it has room, else onto table 2 when it has room.
  void AddPotionToTable(const std::string& potionName);
  // A collection has ended: the pot resumes brewing when it waits for a table.
  void ContinueMeth();
  // A batch took a bottle: the rack shows one fewer.
  void DecreaseBottle();
  // A potion table got its object: a pot waiting for room brews at once (once the apothecary is up).
  void TablePlaced();
  // Copies the brewing and bottle-refill timers into the save record.
  void SaveData();

 protected:
  void Start() override;

 private:
  void Services();
  [[nodiscard]] PotionTableSpot* Table(const char* name) const;
  // The first table, in order, with room for a potion; nullptr when none has.
  [[nodiscard]] PotionTableSpot* FreeTable() const;

  bool _init = false;  // Init has run
};

}  // namespace brew
