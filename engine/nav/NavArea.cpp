/*
 * Turns a box given in an object's local space into an upright world rectangle, by sending its
 * four corners through the transform and keeping their extremes.
 */
#include "engine/nav/NavArea.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Rect NavBox::WorldRect() const {
  const float hx = size.x / 2;
  const float hy = size.y / 2;
  const Vector3 corners[] = {{offset.x - hx, offset.y - hy},
                             {offset.x + hx, offset.y - hy},
                             {offset.x - hx, offset.y + hy},
                             {offset.x + hx, offset.y + hy}};
  // Seeded from a real corner: starting at 0 would stretch the rectangle to the world origin.
  Vector3 first = transform()->TransformPoint(corners[0]);
  float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const Vector3& c : corners) {
    const Vector3 w = transform()->TransformPoint(c);
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  // A 2 by 2 box turned 45 degrees at unit scale gives about 2.83 by 2.83.
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
