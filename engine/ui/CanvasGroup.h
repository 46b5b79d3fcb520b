#pragma once
// CanvasGroup: alpha, interactivity and raycast blocking for an element and everything below it.
// Nested groups combine: alphas multiply, and any group that is not interactable (or does not
// block raycasts) switches that off for its whole subtree.
#include "engine/core/ChainCache.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Combined values of the enabled groups on the object and its ancestors.
  [[nodiscard]] static float AlphaOf(const GameObject* object);
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject* object);
};

// The groups on one object and its ancestors, kept between calls (see ChainCache), so that a
// control that asks every frame does not search the components above it.
class CanvasGroupChain {
 public:
  [[nodiscard]] bool InteractableAt(const GameObject* object);

 private:
  ChainCache<CanvasGroup> groups_;
};

}  // namespace engine
