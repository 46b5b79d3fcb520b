#pragma once
// CanvasGroup: alpha, interactivity and raycast blocking for an element and everything below it.
// Nested groups combine: alphas multiply, and any group that is not interactable (or does not
// block raycasts) switches that off for its whole subtree.
#include "engine/core/ChainCache.h"
#include "engine/core/Component.h"
#include "engine/ui/Watched.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, private FieldWatcher {
 public:
  // Found by Component::As<CanvasGroup>() without a dynamic_cast (the raycast's hot loop).
  static constexpr RoleKey kRole{};
  float alpha = 1;
  // Changing it (or switching the group on or off) wakes the resting controls below.
  Watched<bool> interactable{this, true};
  bool blocksRaycasts = true;

  // Combined values of the enabled groups on the object and its ancestors.
  [[nodiscard]] static float AlphaOf(const GameObject* object);
  [[nodiscard]] static bool BlocksRaycastsAt(const GameObject* object);

 protected:
  [[nodiscard]] void* Role(const RoleKey* key) override {
    return key == &kRole ? static_cast<CanvasGroup*>(this) : Component::Role(key);
  }
  void OnEnable() override { FieldChanged(); }
  void OnDisable() override { FieldChanged(); }

 private:
  // Wakes the controls on the group's object and below it.
  void FieldChanged() override;
  static void WakeControls(const GameObject& object);
};

// The groups on one object and its ancestors, kept between calls (see ChainCache), so that a
// control that asks every frame does not search the components above it.
class CanvasGroupChain {
 public:
  [[nodiscard]] bool InteractableAt(const GameObject* object) {
    if (object == nullptr) return true;
    for (const CanvasGroup* g : groups_.Of(object))
      if (g->enabled() && !g->interactable) return false;
    return true;
  }

 private:
  ChainCache<CanvasGroup> groups_;
};

}  // namespace engine
