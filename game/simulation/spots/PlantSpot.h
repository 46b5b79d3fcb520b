#pragma once
// PlantSpot: a greenhouse plot (PlantSpot1 to PlantSpot10) that grows three trees once its object
// stands on it. Planted, it goes through two timed stages (Seeded, Sapling) to Grown; the stage timers
// run in real time and survive a save as the seconds left. A grown plot is harvested tree by tree into
// the storage chest; a tree that finds no room stays on the plot.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/TapHandler.h"
#include "engine/tween/Tween.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class WorldText;
}

namespace brew {

class Database;
class GreenhouseManager;
class PlotData;
class PointTarget;
class StorageManager;

class PlantSpot : public UpgradedSpot, public engine::TapHandler {
 public:
  // Growth stages (the record's growStep).
  static constexpr int kUnplanted = 0;
  static constexpr int kSeeded = 1;
  static constexpr int kSapling = 2;
  static constexpr int kGrown = 3;
  // Tree positions on a plot.
  static constexpr std::size_t kTrees = 3;
  // Seconds between two trees of a harvest.
  static constexpr float kGatherSeconds = 0.3F;

  // Where the witch and the mole stand to work (a marker of kind Plot).
  engine::Ref<PointTarget> target;
  // Parent of the seed and the tree objects.
  engine::Ref<engine::Transform> tree;
  engine::Ref<engine::GameObject> levelObj;
  engine::Ref<engine::WorldText> levelTxt;
  engine::Ref<engine::GameObject> finger;
  // The plot's record, shared with the save record.
  std::shared_ptr<PlotData> data;
  engine::Ref<Database> db;
  engine::Ref<engine::GameObject> seed;
  engine::Ref<GreenhouseManager> greenhouse;
  engine::Ref<StorageManager> storage;
  bool _gathering = false;
  bool _witchGather = false;
  int indGather = 0;
  int numGather = 0;
  // The running stage timer.
  engine::Tween delay;
  // The tree objects by position; empty where a position has no tree.
  std::vector<engine::Ref<engine::GameObject>> trees;

  // Places the plot's object; the first placement registers the plot with the greenhouse and binds its
  // record, a later one (a theme, an unlock) keeps the plot as it grows.
  void AddObject(ItemPtr item) override;
  // Binds the record and shows its stage, restarting a stage timer with the seconds left.
  void AddTree(std::shared_ptr<PlotData> record);
  // "LV.n", or "LV.MAX" at the highest level.
  void UpdateLevel();
  // Builds the view of the current stage and starts its timer.
  void calculatePlant();
  void NextGrowStep();
  // Sows an unplanted plot: three trees drawn by level and their growth time.
  void Seeding();
  // The worker standing at the plot: the plot panel, or the harvest of a grown plot.
  void CheckPlot(bool isWitch);
  // One tree of the harvest.
  void Gathering();
  // Copies the running stage timer's seconds left into the record.
  void UpdateSaveData();
  // A tap on the plot sends the witch.
  void SelectPlot();
  void OnTap() override { SelectPlot(); }

  // The plot's object stands, no harvest runs, and it is unplanted or grown.
  [[nodiscard]] bool IsPlantNeedAction() const;
  // Every tree position of the last harvest is done.
  [[nodiscard]] bool DidGatherAllPlants() const;
  // The plot's object stands, no harvest runs, and it is unplanted.
  [[nodiscard]] bool CanBeSown() const;
  [[nodiscard]] int GrowStep() const;
  [[nodiscard]] int Level() const;
  // World x and y of the plot.
  [[nodiscard]] engine::Vector2 WorldPosition() const;

 protected:
  void Awake() override;

 private:
  // A tree object of the item name at position i, at the given scale; nullptr when it cannot be made.
  engine::GameObject* MakeTree(const std::string& itemName, std::size_t i, float scale);
  // Brings a bound record into range: three tree positions, a level from 1, a growth stage from 0 to 3,
  // and only plant kinds the content has; each mend is logged.
  void MendRecord();
  void StartStageTimer();
  void FinishGathering();
  [[nodiscard]] std::size_t TreeKinds() const;
};

}  // namespace brew
