#pragma once
// Mole: the automatic gardener. Once play begins it walks the greenhouse plots of its list in order,
// harvests the grown ones into the chest, sows the empty ones (paying the price itself) and rests at
// its rest point when no plot of the list needs work, looking again every few seconds. It passes over
// the plot the witch has selected, and she over its own.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/simulation/customers/Character.h"

namespace brew {

class PlantSpot;
class PointTarget;

class Mole : public Character {
 public:
  // Seconds of sowing, of the pause after a job, and between looks from the rest point.
  static constexpr float kSowingSeconds = 0.25F;
  static constexpr float kAfterJobSeconds = 1;
  static constexpr float kRestSeconds = 3;

  // The plots it tends, in the order it visits them.
  std::vector<engine::Ref<PlantSpot>> plants;
  // The rest point (a marker of kind Enter).
  engine::Ref<PointTarget> restTarget;
  engine::Ref<PointTarget> targetPoint;
  engine::Ref<PlantSpot> selectedPlot;
  // Where the next search starts in plants.
  int indPlot = 0;
  // The job just done: "seeding" or "gather".
  std::string stepAction;
  // Busy sowing; walks are refused meanwhile.
  bool _action = false;

  // Play has begun: the mole comes out and looks for work (once).
  void StartWork();
  void ClearTargetPoint();
  void ClearSelectedPlot(const PlantSpot* plot);

  using Character::GoToTarget;
  void GoToTarget(PointTarget* target) override;
  void OnReached() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The first plot from indPlot on that needs work and is not the witch's; else the rest point.
  void LookingForWork();
  void GoToPlantSpot(PlantSpot* plot);
  void Seeding();
  void Seeded();
  void NextWork();

  bool _working = false;  // StartWork has brought it out
};

}  // namespace brew
