#pragma once
// Witch: the player's avatar. She walks to the work place the player taps (a plot, the pot, a potion
// table, the counter) and does its work on arrival; the places receive the taps and hand them to her.
// An errand is one selection (plot, pot or potion table) with the target she walks to; the target stays
// set after arrival until a place clears it. A witch off screen is brought in from the view's edge.
#include <functional>

#include "engine/core/Ref.h"
#include "game/simulation/customers/Character.h"

namespace brew {

class PlantSpot;
class PointTarget;
class PotSpot;
class PotionTableSpot;

class Witch : public Character {
 public:
  // Seconds she is busy planting; every command is ignored meanwhile.
  static constexpr float kPlantingSeconds = 0.25F;
  // How far below the view's bottom edge an off-screen witch starts when she walks up into it.
  static constexpr float kBelowViewOffset = 3;

  engine::Ref<PotSpot> potSpot;
  engine::Ref<PointTarget> targetPoint;
  engine::Ref<PlantSpot> selectedPlot;
  engine::Ref<PotSpot> selectedPot;
  engine::Ref<PotionTableSpot> selectedPotionTable;
  bool _action = false;

  // The errands. Each is ignored while she plants, and the plot and table errands also when they are
  // the current errand already (the plot also when it is the mole's).
  void GoToPlantSpot(PlantSpot* plot);
  void GoToPotSpot(PotSpot* pot);
  void GoToPotionTableSpot(PotionTableSpot* table);
  // The counter's errand (ignored while she plants or while the counter is her target already).
  using Character::GoToTarget;
  void GoToTarget(PointTarget* target) override;

  // Planting: busy for kPlantingSeconds, then `sow` runs (the plot panel's sowing of its plot, which
  // checks then that the plot can still be sown and charges for it).
  void Seeding(std::function<void()> sow);

  // She has arrived and her errand is the counter. She starts there, wherever the scene puts her.
  [[nodiscard]] bool IsAtCounter() const;
  // Her errand is the counter.
  [[nodiscard]] bool IsGoingToCounter() const;

  // Ends the errand: the target and every selection.
  void ClearTargetPoint();
  // Ends the plot errand when it is that plot.
  void ClearSelectedPlot(const PlantSpot* plot);
  // Ends the pot errand when it is the apothecary's pot.
  void ClearPotSpot();

  // Arrival: the work of the place she was sent to, when the walk could lead her there; a walk that
  // ended short of it ends the errand instead.
  void OnReached() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // An off-screen witch with a target is placed at the top centre of the view (target below her) or
  // just under its bottom centre (target level or above) and walks in; true when so.
  bool CheckPosiblePosition();
  // The errand's one selection (at most one of plot, pot and table; the others are cleared) and the
  // target she walks to.
  void Select(PlantSpot* plot, PotSpot* pot, PotionTableSpot* table, PointTarget* target);
  // The walk of a command: in from the view's edge, or straight to the target's exact position.
  void WalkToTarget();
  void HidePanels() const;
};

}  // namespace brew
