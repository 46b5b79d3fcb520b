#pragma once
// TapHandler: the interface of world components that react to a tap on their object's collider.
// Give a component this base (beside Component) and it hears every tap on a BoxCollider2D of its
// object while it is active and enabled.

namespace engine {

class TapHandler {
 public:
  virtual ~TapHandler() = default;
  virtual void OnTap() = 0;
};

}  // namespace engine
