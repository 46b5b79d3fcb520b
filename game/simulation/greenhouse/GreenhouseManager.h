#pragma once
// GreenhouseManager: registers the plots, counts the fully grown ones for the HUD badge and copies
// the running stage timers into the save record before a save.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brew {

class Database;
class GameManager;
class PlantSpot;
class SaveManager;

class GreenhouseManager : public engine::Component {
 public:
  std::string seedPrefab;  // name of the seed template
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;
  std::vector<engine::Ref<PlantSpot>> spots;
  int numFullGrowth = 0;

  // Copies each running stage timer's seconds left into its plot record.
  void SaveData() {}  // the plots' growth is not built yet, so no timer runs
};

}  // namespace brew
