#pragma once
// Remover: destroys its own object delayTime seconds of real time after its first frame. Disabled
// before then, it cancels the removal for good: the first frame comes once, so enabling it again
// does not start another.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace brew {

class Remover : public engine::Component {
 public:
  float delayTime = 2;
  engine::Tween tw;  // the pending removal

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace brew
