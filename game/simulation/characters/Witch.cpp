#include "game/simulation/characters/Witch.h"

#include "game/simulation/hub/GameManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/Counter.h"

namespace brew {

namespace {

// The shop counter's serving point, or an empty handle.
engine::Ref<PointTarget> CounterPoint() {
  const GameManager* gm = GameManager::Ins.get();
  const ShopManager* shop = gm != nullptr ? gm->shopManager.get() : nullptr;
  const Counter* counter = shop != nullptr ? shop->counter.get() : nullptr;
  return counter != nullptr ? counter->target : engine::Ref<PointTarget>();
}

}  // namespace

void Witch::Start() {
  Character::Start();
  targetPoint = CounterPoint();
}

bool Witch::IsGoingToCounter() const {
  const PointTarget* target = targetPoint.get();
  return target != nullptr && target == CounterPoint().get();
}

bool Witch::IsAtCounter() const { return _reached && IsGoingToCounter(); }

void Witch::ClearTargetPoint() {
  targetPoint.reset();
  selectedPlot.reset();
  selectedPot.reset();
  selectedPotionTable.reset();
}

void Witch::ClearPotSpot() {
  if (!selectedPot || selectedPot.get() != potSpot.get()) return;
  selectedPot.reset();
  targetPoint.reset();
}

}  // namespace brew
