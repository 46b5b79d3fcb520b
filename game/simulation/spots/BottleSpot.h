#pragma once
// BottleSpot: the apothecary's bottle rack, which shows the empty bottles left for brewing.
#include <array>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class RectTransform;
}

namespace brew {

class BottleSpot : public UpgradedSpot {
 public:
  engine::Ref<engine::Transform> bottleTrf;
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<engine::GameObject> bottleSign;
  engine::Ref<engine::GameObject> uSign;
  std::array<engine::Ref<engine::GameObject>, 22> bottles;
  int num = 0;
  // The running refill bar; empty when no refill runs.
  engine::Tween tw;

  void AddObject(ItemPtr data) override;
  void FX() override;
  // The bottle-rack upgrade.
  void Upgrade();
};

}  // namespace brew
