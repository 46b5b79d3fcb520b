#pragma once
// PlantSpot: a greenhouse plot (PlantSpot1 to PlantSpot10) that grows three trees once its object
// stands on it.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class Text;
}

namespace brew {

class Database;
class GreenhouseManager;
class PlotData;
class PointTarget;
class StorageManager;

class PlantSpot : public UpgradedSpot {
 public:
  // Where the witch and the mole stand to work (a marker of kind Plot).
  engine::Ref<PointTarget> target;
  // Parent of the seed and the tree objects.
  engine::Ref<engine::Transform> tree;
  engine::Ref<engine::GameObject> levelObj;
  engine::Ref<engine::Text> levelTxt;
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

  void AddObject(ItemPtr item) override;
};

}  // namespace brew
