#pragma once
// Light2D: a round light in the world. It shines while its component is enabled on an active
// object; the front-end draws it from this state.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light2D : public Component {
 public:
  Color color;
  float intensity = 1;
  float radius = 1;  // world units at scale 1; the transform's lossy x scale multiplies it

  [[nodiscard]] bool isOn() const { return isActiveAndEnabled(); }
  [[nodiscard]] float worldRadius() const;
};

}  // namespace engine
