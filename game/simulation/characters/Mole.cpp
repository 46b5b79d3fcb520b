/*
 * Runs the mole as a loop of searching, walking, working and searching again, carried on by
 * arrivals and delayed calls rather than by Update. LookingForWork picks a plot from indPlot on,
 * OnReached starts the job there, and NextWork decides where the next search begins. selectedPlot
 * and targetPoint describe the current walk and have to be cleared before the same plot or rest
 * point can be chosen again, since both walk commands refuse a repeated goal.
 */
#include "game/simulation/characters/Mole.h"

#include "engine/core/GameObject.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/state/SaveData.h"

namespace brew {

void Mole::Start() {
  Character::Start();
  // When StartWork ran before this first-frame step, the mole stays visible.
  if (!_working) gameObject()->SetActive(false);
}

void Mole::Update() { FaceWalkDirection(); }

void Mole::StartWork() {
  // A repeated call must not start a second search loop beside the running one.
  if (_working && gameObject()->activeSelf()) return;
  _working = true;
  gameObject()->SetActive(true);
  LookingForWork();
}

void Mole::LookingForWork() {
  const GameManager* hub = HubOf(gm);
  const Witch* witch = WitchOf(hub);
  const PlantSpot* witchPlot = witch != nullptr ? witch->selectedPlot.get() : nullptr;
  // The search does not wrap round: with indPlot 3 of 5 plots it looks at 3 and 4 only, and the
  // earlier ones get their turn once indPlot is back at 0.
  for (int i = indPlot < 0 ? 0 : indPlot; i < static_cast<int>(plants.size()); ++i) {
    PlantSpot* plot = plants[static_cast<std::size_t>(i)].get();
    if (plot == nullptr || !plot->IsPlantNeedAction() || plot == witchPlot) continue;
    indPlot = i;
    GoToPlantSpot(plot);
    return;
  }
  if (PointTarget* rest = restTarget.get(); rest != nullptr && targetPoint.get() != rest) {
    GoToTarget(rest);
  } else {
    After(kRestSeconds, [this] { LookingForWork(); });
  }
}

void Mole::GoToPlantSpot(PlantSpot* plot) {
  if (_action || plot == nullptr || selectedPlot.get() == plot) return;
  selectedPlot = plot;
  // selectedPlot is set for the whole walk, which is what makes the witch refuse this plot
  // meanwhile.
  targetPoint = plot->target;
  const PointTarget* target = targetPoint.get();
  Character::GoToTarget(target != nullptr ? target->PositionRandom() : engine::Vector2{});
}

void Mole::GoToTarget(PointTarget* target) {
  if (_action || target == nullptr || targetPoint.get() == target) return;
  // Giving up the plot here opens it to the witch again.
  selectedPlot.reset();
  targetPoint = target;
  Character::GoToTarget(target);
}

void Mole::OnReached() {
  _reached = true;
  const PointTarget* target = targetPoint.get();
  if (target == nullptr) {
    PlayClip(0);
    return;
  }
  if (target->type == PointTarget::PointTargetType::Enter) {
    PlayClip(0);
    // Resting ends a round, so the next search covers the whole list. The target is cleared
    // because the mole must be able to choose the rest point again.
    indPlot = 0;
    ClearTargetPoint();
    After(kRestSeconds, [this] { LookingForWork(); });
    return;
  }
  if (target->type != PointTarget::PointTargetType::Plot) return;
  PlayClip(0);
  PlantSpot* plot = selectedPlot.get();
  // The plot can change during the walk, so its need is checked again before any work.
  if (plot == nullptr || !plot->IsPlantNeedAction()) {
    ClearTargetPoint();
    LookingForWork();
    return;
  }
  const int step = plot->data ? plot->data->growStep : 0;
  // Growth steps up to 2, and a plot without data, lead to sowing; step 3 leads to harvesting.
  // Both jobs end in NextWork, which reads stepAction.
  if (step <= 2) {
    stepAction = "seeding";
    Seeding();
  } else if (step == 3) {
    plot->CheckPlot(false);
    stepAction = "gather";
    After(kAfterJobSeconds, [this] { NextWork(); });
  }
}

void Mole::Seeding() {
  _action = true;
  After(kSowingSeconds, [this] { Seeded(); });
}

void Mole::Seeded() {
  _action = false;
  // The price is paid with the sowing itself, so that a save in between finds either both or neither.
  PlantSpot* plot = selectedPlot.get();
  // The plot is tested again after the sowing delay; if it can no longer be sown nothing is
  // charged, and the round still goes on.
  if (plot != nullptr && plot->CanBeSown()) {
    const GameManager* hub = HubOf(gm);
    if (PlantUI* panel = PlantPanelOf(hub)) panel->MolePlant(plot);
    plot->Seeding();
  }
  After(kAfterJobSeconds, [this] { NextWork(); });
}

void Mole::NextWork() {
  const int last = static_cast<int>(plants.size()) - 1;
  if (stepAction == "gather") {
    const PlantSpot* plot = selectedPlot.get();
    const bool all = plot == nullptr || plot->DidGatherAllPlants();
    ClearTargetPoint();
    // A fully gathered plot keeps indPlot, so the next search sees it first and can sow it. One
    // with plants left is passed over, or the mole would return to it at once.
    if (!all) {
      ++indPlot;
      if (indPlot > last) {
        GoToTarget(restTarget.get());
        return;
      }
    }
    LookingForWork();
  } else if (stepAction == "seeding") {
    ClearTargetPoint();
    ++indPlot;
    if (indPlot > last) indPlot = 0;
    LookingForWork();
  }
}

void Mole::ClearTargetPoint() {
  selectedPlot.reset();
  targetPoint.reset();
}

void Mole::ClearSelectedPlot(const PlantSpot* plot) {
  if (selectedPlot.get() != plot) return;
  ClearTargetPoint();
}

}  // namespace brew
