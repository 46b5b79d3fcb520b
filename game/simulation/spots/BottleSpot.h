#pragma once
// BottleSpot: the apothecary's bottle rack. It shows the empty bottles left for brewing (one bottle
// object each, up to 22) and refills itself in 5 seconds once they run out; a refill cut short by a
// save resumes with its seconds left at the next start.
#include <array>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class ProgressBar;
class SaveData;

class BottleSpot : public UpgradedSpot {
 public:
  static constexpr int kMaxBottles = 22;
  // A full rack, without and with the bottle upgrade.
  static constexpr int kFullRack = 18;
  static constexpr int kUpgradedRack = 22;

  // Parent of the bottle objects.
  engine::Ref<engine::Transform> bottleTrf;
  // The refill display, shown while a refill runs.
  engine::Ref<engine::GameObject> ui;
  engine::Ref<ProgressBar> progress;
  // Shown while the rack has its object and holds a bottle.
  engine::Ref<engine::GameObject> bottleSign;
  // Shown once the bottle upgrade is bought.
  engine::Ref<engine::GameObject> uSign;
  std::array<engine::Ref<engine::GameObject>, kMaxBottles> bottles;
  int num = 0;
  // The running refill bar; empty when no refill runs.
  engine::Tween tw;

  // Places the rack's object, shows the bottles' parent and resumes a refill the save interrupted.
  void AddObject(ItemPtr data) override;
  // The reveal, and the bottles' parent scaling in.
  void FX() override;
  // A refill runs.
  [[nodiscard]] bool Filling() const;
  // Runs the refill bar over the record's refill wait, from the part already done.
  void ShowProgress(float maxTime);
  // The refill is done: the rack holds a full set of bottles.
  void FullFill();
  void FinishBottle();
  void SetNumBottle(int count);
  void Decrease();
  // Before a save: the refill's seconds left.
  void SaveData();
  // The bottle upgrade has been bought.
  void Upgrade();
  // The rack's making, once its objects are wired: the bottle objects are the children of bottleTrf in
  // child order, all hidden, and bottleTrf, uSign and the refill display are hidden.
  void Prepare();

 private:
  void SignRule() const;
  // Shows the first count bottles (held to 0..kMaxBottles) and hides the rest.
  void ShowBottles(int count);
  [[nodiscard]] brew::SaveData* Record() const;
};

}  // namespace brew
