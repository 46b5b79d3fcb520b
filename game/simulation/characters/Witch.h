#pragma once
// Witch: the player's avatar. She walks to the work place the player taps and does its work there;
// a Character, she holds her errand fields and, for now, stands where the scene puts her.
#include "engine/core/Ref.h"
#include "game/simulation/customers/Character.h"

namespace brew {

class PlantSpot;
class PointTarget;
class PotSpot;
class PotionTableSpot;

class Witch : public Character {
 public:
  engine::Ref<PotSpot> potSpot;
  engine::Ref<PointTarget> targetPoint;
  engine::Ref<PlantSpot> selectedPlot;
  engine::Ref<PotSpot> selectedPot;
  engine::Ref<PotionTableSpot> selectedPotionTable;
  bool _action = false;

  // She has arrived and her errand is the counter. She starts there, wherever the scene puts her, and
  // stays there until her walking comes.
  [[nodiscard]] bool IsAtCounter() const;
  // Her errand is the counter.
  [[nodiscard]] bool IsGoingToCounter() const;
  // Ends the errand: the target and every selection.
  void ClearTargetPoint();
  // Ends the pot errand when it is the apothecary's pot.
  void ClearPotSpot();
  using Character::GoToTarget;
  // Walks to a work place and does its work there (comes with her walking).
  void GoToTarget(PointTarget* /*target*/) override {}

 protected:
  void Start() override;
};

}  // namespace brew
