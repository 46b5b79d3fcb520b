#pragma once
// NavArea and NavObstacle: boxes in an object's world placement that shape the walk grid.
// A NavArea adds walkable ground, a NavObstacle takes it away. Both count only while their object is
// active and the component enabled, at the moment the grid is scanned.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavBox : public Component {
 public:
  Vector2 offset;      // centre of the box in the object's local space
  Vector2 size{1, 1};  // width and height in the object's local space

  // The world rectangle covering the box (its bounding box when the object is rotated).
  [[nodiscard]] Rect WorldRect() const;
};

class NavArea : public NavBox {};

class NavObstacle : public NavBox {};

}  // namespace engine
