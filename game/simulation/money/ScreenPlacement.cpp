/*
 * Turns places in the world into places for interface icons. A world point goes through the main
 * camera to screen pixels and is then scaled to canvas units by the factor of the hub's screen
 * fitting.
 */
#include "game/simulation/money/ScreenPlacement.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

// A null transform gives the zero vector, so callers need no check of their own.
engine::Vector3 WorldPositionOf(const engine::Transform* transform) {
  if (transform == nullptr) return {};
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(transform)) return rect->position();
  return transform->position();
}

float CanvasMultiplyScale() {
  const GameManager* gm = GameManager::Ins.get();
  const CameraSizeScaler* fitter = gm != nullptr ? gm->camSize.get() : nullptr;
  return fitter != nullptr ? fitter->MultiplyScale() : 1.0F;
}

engine::Vector2 CanvasPointOver(engine::Vector2 world) {
  return CanvasPointOver(world, CanvasMultiplyScale());
}

engine::Vector2 CanvasPointOver(engine::Vector2 world, float multiplyScale) {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the world point comes back unchanged and unscaled.
  if (camera == nullptr) return world;
  // With a factor of 0.5, a screen point of (540, 960) becomes the canvas point (270, 480).
  const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x * multiplyScale, screen.y * multiplyScale};
}

}  // namespace brew
