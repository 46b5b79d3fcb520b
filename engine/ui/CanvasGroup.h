#pragma once
// CanvasGroup: alpha, interactivity and raycast blocking for an element and everything below it.
// Nested groups combine: alphas multiply, and any group that is not interactable (or does not
// block raycasts) switches that off for its whole subtree.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Combined values of the enabled groups on the object and its ancestors.
  [[nodiscard]] static float AlphaOf(const GameObject* object);
  [[nodiscard]] static bool InteractableAt(const GameObject* object);
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject* object);
};

// The groups on one object and its ancestors, kept between calls: they are looked up again only
// when the chain of parents or the components along it have changed, so a control that asks
// every frame walks its ancestors without searching their components.
class CanvasGroupChain {
 public:
  [[nodiscard]] bool InteractableAt(const GameObject* object);

 private:
  struct Link {
    const void* transform;  // compared, never followed
    std::size_t componentCount;
    const void* lastComponent;
  };
  void Update(const GameObject* object);
  std::vector<Link> links_;
  std::vector<Ref<CanvasGroup>> groups_;
};

}  // namespace engine
