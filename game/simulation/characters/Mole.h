#pragma once
// Mole: the automatic gardener that tends the greenhouse plots on its own.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/simulation/customers/Character.h"

namespace brew {

class PlantSpot;
class PointTarget;

class Mole : public Character {
 public:
  std::vector<engine::Ref<PlantSpot>> plants;
  engine::Ref<PointTarget> restTarget;
  engine::Ref<PointTarget> targetPoint;
  engine::Ref<PlantSpot> selectedPlot;
  int indPlot = 0;
  std::string stepAction;
  bool _action = false;

  // Play has begun: the mole comes out and looks for work.
  void StartWork() {}  // the mole's round of the plots is not built yet
};

}  // namespace brew
