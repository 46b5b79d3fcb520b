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
  engine::Ref<PotSpot> pot;
  engine::Ref<BottleSpot> bottle;
  std::map<std::string, engine::Ref<PotionTableSpot>> potionTable;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;

  // Brings the bottles, the potion tables and the pot back.
  void Init() {}  // the apothecary's work is not built yet
  // Copies the brewing and bottle-refill timers into the save record.
  void SaveData() {}  // no brewing or refill runs yet
};

}  // namespace brew
