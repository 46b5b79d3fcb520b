#pragma once
// SelfDestroy: removes its object a number of seconds after its first frame (effect templates).
#include "engine/core/Component.h"

namespace brew {

class SelfDestroy : public engine::Component {
 public:
  float seconds = 1;

 protected:
  void Start() override;
};

}  // namespace brew
