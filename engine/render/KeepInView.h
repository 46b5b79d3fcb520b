#pragma once
// KeepInView: keeps its object's picture inside the main camera's view from side to side. Its object
// stands at its home offset from its parent, unless the picture (halfWidth either side of it) would
// reach past the view's left or right edge, less a margin: then it moves over just enough. A picture
// wider than the view stands at the view's middle. It follows every frame while active (a speech bubble
// over a walking customer).
#include "engine/core/Component.h"

namespace engine {

class KeepInView : public Component {
 public:
  float halfWidth = 0;  // world units
  float margin = 0.1F;  // world units kept clear at each edge
  float homeX = 0;      // the local x it stands at when no move is needed

 protected:
  void LateUpdate() override;
};

}  // namespace engine
