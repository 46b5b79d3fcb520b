#pragma once
// BoxCollider2D: the tappable box of a world object: `size` around `offset`, in the object's local
// space, so that the object's position, scale and rotation place it in the world. A tap on it
// runs `onTap` (when set) and OnTap() of every TapHandler component of the object.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vector2 size{1, 1};
  Vector2 offset{0, 0};
  std::function<void()> onTap;

  // True when the world point (x, y) lies in the box; a box with a zero scale holds nothing.
  [[nodiscard]] bool OverlapPoint(Vector2 world) const;
  // The box's centre in the world.
  [[nodiscard]] Vector3 worldCenter() const;
  // Lower-left, upper-left, upper-right, lower-right, in the world.
  [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
  // Runs onTap and the object's tap handlers.
  void Tap();
};

}  // namespace engine
