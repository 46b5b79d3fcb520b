#pragma once
// Mask: clips the children of its element to the element's rectangle, for drawing and for the
// pointer (a point outside the mask hits none of the masked children).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mask : public Component {
 public:
  // Found by Component::As<Mask>() without a dynamic_cast (the raycast's hot loop).
  static constexpr RoleKey kRole{};
  // Whether the graphic on the mask's own object is drawn (it always clips).
  bool showMaskGraphic = true;
  // The clipping rectangle in screen pixels (bounds of the element's world corners).
  [[nodiscard]] Rect ClipRect() const;

 protected:
  [[nodiscard]] void* Role(const RoleKey* key) override {
    return key == &kRole ? static_cast<Mask*>(this) : Component::Role(key);
  }
};

}  // namespace engine
