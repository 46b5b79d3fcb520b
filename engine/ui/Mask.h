#pragma once
// Mask: clips the children of its element to the element's rectangle, for drawing and for the
// pointer (a point outside the mask hits none of the masked children).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mask : public Component {
 public:
  // Whether the graphic on the mask's own object is drawn (it always clips).
  bool showMaskGraphic = true;
  // The clipping rectangle in screen pixels (bounds of the element's world corners).
  [[nodiscard]] Rect ClipRect() const;
};

}  // namespace engine
