/*
 * Each frame starts again from the home offset, then clamps the resulting world x to the camera's
 * reach.
 */
#include "engine/render/KeepInView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void KeepInView::LateUpdate() {
  Transform* t = transform();
  Vector3 local = t->localPosition();
  // Without this reset, last frame's shift would stay after the need for it had gone.
  local.x = homeX;
  t->SetLocalPosition(local);
  const Camera* camera = Camera::main();
  if (camera == nullptr) return;
  const float middle = camera->transform()->position().x;
  // A view 20 wide with margin 0.1 and halfWidth 2 leaves a reach of 7.9 either side of the
  // middle.
  const float reach = camera->viewWidth() / 2 - margin - halfWidth;
  Vector3 world = t->position();
  const float x = reach <= 0 ? middle : std::clamp(world.x, middle - reach, middle + reach);
  if (x == world.x) return;
  world.x = x;
  t->SetPosition(world);
}

}  // namespace engine
