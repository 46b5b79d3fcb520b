#pragma once
// Counter: the shop counter's spot, where the witch stands to serve.
#include "engine/core/Ref.h"
#include "engine/input/TapHandler.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace brew {

class PointTarget;

class Counter : public UpgradedSpot, public engine::TapHandler {
 public:
  // Where the witch stands to serve (a marker of kind Counter).
  engine::Ref<PointTarget> target;
  // The counter's hint finger.
  engine::Ref<engine::GameObject> finger;

  // The player taps the counter: the witch walks there unless she stands there already.
  void SelectCounter();
  void OnTap() override { SelectCounter(); }

 protected:
  void Awake() override;
};

}  // namespace brew
