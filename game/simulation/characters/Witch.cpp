/*
 * Turns a command into one errand, walks it and does the work on arrival. Each errand command
 * stores its selection and target through Select, hides the panels and walks; OnReached then picks
 * the work by the target's type and passes it to the selected place. The selection outlives the
 * arrival, so the queries and the guards against repeated commands read the same fields until
 * something clears them. While _action is set, new errands are refused.
 */
#include "game/simulation/characters/Witch.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"

namespace brew {

void Witch::Start() {
  Character::Start();
  const ShopManager* shop = Shop();
  const Counter* counter = shop != nullptr ? shop->counter.get() : nullptr;
  if (counter != nullptr) targetPoint = counter->target;
}

void Witch::Update() { FaceWalkDirection(); }

// ---- Commands ----

void Witch::GoToPlantSpot(PlantSpot* plot) {
  // A second tap on the plot she is already bound for does not restart the walk.
  if (_action || plot == nullptr || selectedPlot.get() == plot) return;
  const GameManager* hub = HubOf(gm);
  const Mole* mole = MoleOf(hub);
  // The mole applies the same rule to her selection, so the two do not work one plot together.
  if (mole != nullptr && mole->selectedPlot.get() == plot) return;
  Select(plot, nullptr, nullptr, plot->target.get());
  HidePanels();
  WalkToTarget();
}

void Witch::GoToPotSpot(PotSpot* pot) {
  if (_action || pot == nullptr) return;
  // At the pot already, a tap works it at once without a walk. A tap while she is still on her way
  // starts the walk anew.
  if (_reached && selectedPot.get() == pot) {
    pot->CheckPot();
    return;
  }
  Select(nullptr, pot, nullptr, pot->target.get());
  HidePanels();
  WalkToTarget();
}

void Witch::GoToPotionTableSpot(PotionTableSpot* table) {
  if (_action || table == nullptr || selectedPotionTable.get() == table) return;
  Select(nullptr, nullptr, table, table->target.get());
  HidePanels();
  WalkToTarget();
}

void Witch::GoToTarget(PointTarget* target) {
  if (_action || target == nullptr || targetPoint.get() == target) return;
  Select(nullptr, nullptr, nullptr, target);
  WalkToTarget();
  HidePanels();
}

void Witch::Select(PlantSpot* plot, PotSpot* pot, PotionTableSpot* table, PointTarget* target) {
  selectedPlot = plot;
  selectedPot = pot;
  selectedPotionTable = table;
  targetPoint = target;
}

void Witch::WalkToTarget() {
  // True means the walk in from the edge is already set up; the ordinary walk would only set its
  // destination and speed again.
  if (CheckPosiblePosition()) return;
  Character::GoToTarget(targetPoint.get());
}

void Witch::HidePanels() const {
  const GameManager* hub = HubOf(gm);
  if (UIManager* ui = PanelsOf(hub)) ui->HideAll();
}

bool Witch::CheckPosiblePosition() {
  const PointTarget* target = targetPoint.get();
  const engine::SpriteRenderer* look = sprite.get();
  // A missing sprite counts as off screen, while a visible one keeps her where she stands and
  // leaves the walk to the base class.
  if (target == nullptr || (look != nullptr && look->isVisible())) return false;
  const engine::Camera* cam = engine::Camera::main();
  CharacterMovement* m = movement.get();
  if (cam == nullptr || m == nullptr) return false;
  _reached = false;
  const engine::Vector2 to = target->Position();
  // Measured from where she is now, so it has to be read before the teleport changes her position.
  const bool below = to.y < transform()->position().y;
  m->destination = {to.x, to.y, 0};
  m->maxSpeed = engine::Random::Range(moveSpeed.x, moveSpeed.y);
  // Viewport y is 1 at the top edge and 0 at the bottom. With the bottom edge at world y -5, a
  // walk upwards starts at -8, which keeps her out of sight at first.
  engine::Vector3 from = cam->ViewportToWorldPoint({0.5F, below ? 1.0F : 0.0F, 0});
  if (!below) from.y -= kBelowViewOffset;
  m->canMove = true;
  m->Teleport({from.x, from.y, 0});
  return true;
}

// ---- Arrival ----

void Witch::OnReached() {
  _reached = true;
  const PointTarget* target = targetPoint.get();
  if (target == nullptr) {
    PlayClip(0);
    return;
  }
  // A walk whose path could not lead to the place ends short of it: she works nowhere but at the place
  // itself, so the errand ends there and the next tap on the place sends her again.
  if (const CharacterMovement* m = movement.get(); m != nullptr && !m->pathComplete()) {
    PlayClip(0);
    ClearTargetPoint();
    return;
  }
  // The type chooses the work and the selection supplies the place. If the selection was cleared
  // during the walk, she just stands there with clip 0.
  switch (target->type) {
    case PointTarget::PointTargetType::Pot:
      PlayClip(0);
      if (PotSpot* pot = selectedPot.get()) pot->CheckPot();
      break;
    case PointTarget::PointTargetType::Plot:
      PlayClip(0);
      if (PlantSpot* plot = selectedPlot.get()) plot->CheckPlot(true);
      break;
    case PointTarget::PointTargetType::Counter:
      PlayClip(0);
      if (ShopManager* shop = Shop()) shop->CheckCoinsOnTable();
      break;
    case PointTarget::PointTargetType::Potion:
      PlayClip(0);
      if (PotionTableSpot* table = selectedPotionTable.get()) table->CollectPotion();
      break;
    default:
      // The entrance, a table or a buy point is no work place of hers.
      break;
  }
}

// ---- Planting ----

void Witch::Seeding(std::function<void()> sow) {
  _action = true;
  // The callback is moved into the delayed call, which keeps it alive after the caller has
  // returned.
  After(kPlantingSeconds, [this, sow = std::move(sow)] {
    // Released before sow runs, so that a command given from inside sow is not refused.
    _action = false;
    // Calling an empty std::function would throw, so planting without a callback only takes the
    // time.
    if (sow) sow();
  });
}

// ---- Queries and clearing ----

bool Witch::IsGoingToCounter() const {
  const PointTarget* target = targetPoint.get();
  return target != nullptr && target->type == PointTarget::PointTargetType::Counter;
}

// The target alone is not enough, because it is set as soon as the walk begins; _reached tells
// arrival from being on the way.
bool Witch::IsAtCounter() const { return _reached && IsGoingToCounter(); }

void Witch::ClearTargetPoint() {
  targetPoint.reset();
  selectedPlot.reset();
  selectedPot.reset();
  selectedPotionTable.reset();
}

void Witch::ClearSelectedPlot(const PlantSpot* plot) {
  // Without the test for an empty selection, a null plot would match it and wipe the target of
  // another errand, such as the counter.
  if (!selectedPlot || selectedPlot.get() != plot) return;
  selectedPlot.reset();
  targetPoint.reset();
}

void Witch::ClearPotSpot() {
  // An unset potSpot matches no selection, so a pot errand then stays as it is.
  if (!selectedPot || selectedPot.get() != potSpot.get()) return;
  selectedPot.reset();
  targetPoint.reset();
}

}  // namespace brew
