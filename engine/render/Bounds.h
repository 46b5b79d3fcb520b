#pragma once
// Bounds: an axis-aligned box in world units (centre and half sizes), as drawn things occupy it.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  [[nodiscard]] constexpr Vector3 size() const { return extents * 2; }
  [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
  [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
  [[nodiscard]] constexpr bool Contains(Vector3 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  // Made from a centre and a full size, like the sprite's drawn box.
  static constexpr Bounds FromSize(Vector3 centre, Vector3 fullSize) { return {centre, fullSize * 0.5F}; }
};

}  // namespace engine
