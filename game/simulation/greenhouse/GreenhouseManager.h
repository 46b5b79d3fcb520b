#pragma once
// GreenhouseManager: registers the plots with their save records, counts the fully grown ones for the
// HUD badge and copies the running stage timers into the save record before a save.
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
  // Plots that reached Grown and are not fully harvested yet.
  int numFullGrowth = 0;

  // Registers a plot once and binds its record from the save record, or a new one stored under its name.
  void AddTree(PlantSpot* spot);
  // A plot reached Grown: the badge shows.
  void AddFullGrowth();
  // A grown plot was fully harvested: the badge goes with the last one.
  void RemoveFullGrowth();
  // Copies each running stage timer's seconds left into its plot record.
  void SaveData();

 protected:
  void Start() override;

 private:
  void Services();
  void AlertPlant(bool shown) const;
};

}  // namespace brew
