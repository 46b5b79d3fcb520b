#pragma once
// UiRaycaster: which interface graphic lies under a screen point.
//
// Canvases are tried from the highest sortingOrder down; inside a canvas the drawing order
// decides (later siblings over earlier ones, children over their parent). Only active objects
// and enabled graphics with raycastTarget count; a point outside an enabled Mask hits nothing
// below the mask, and a CanvasGroup with blocksRaycasts off hides its subtree from the pointer.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class PointerHandler;
class Scene;

class UiRaycaster {
 public:
  // Every graphic under the point, topmost first.
  [[nodiscard]] static std::vector<Graphic*> RaycastAll(const Scene& scene, Vector2 screenPoint);
  // The topmost graphic under the point, or nullptr.
  [[nodiscard]] static Graphic* Raycast(const Scene& scene, Vector2 screenPoint);
  // What a handler is looked for: a press (any handler), a drag or the wheel.
  enum class Role { Press, Drag, Scroll };
  // The first active, enabled PointerHandler component on the object or above it that takes the
  // role, or nullptr.
  [[nodiscard]] static Component* FindHandler(const GameObject* from, Role role = Role::Press);
};

}  // namespace engine
