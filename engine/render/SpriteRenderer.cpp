/*
 * Works out a sprite's world box from its size, scale, pivot and rotation, and tests that box
 * against the main camera's view.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const float w = size.x * std::fabs(scale.x);
  const float h = size.y * std::fabs(scale.y);
  // The pivot sits at the position; the picture's centre is offset from it, turned with the object.
  const float ox = (0.5F - pivot.x) * w;
  // With pivot (0.5, 0) and a height of 2, oy is 1: the unrotated centre lies 1 above the
  // position.
  const float oy = (0.5F - pivot.y) * h;
  const float radians = t->rotation() * std::numbers::pi_v<float> / 180.0F;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vector3 p = t->position();
  const Vector3 centre{p.x + ox * c - oy * s, p.y + ox * s + oy * c, p.z};
  // Half sizes of the upright box around the turned picture: a 4 by 2 sprite at 90 degrees gets
  // about ex 1 and ey 2. The absolute values keep them from going negative at other angles.
  const float ex = 0.5F * (std::fabs(c) * w + std::fabs(s) * h);
  const float ey = 0.5F * (std::fabs(s) * w + std::fabs(c) * h);
  return {centre, {ex, ey, 0}};
}

bool SpriteRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const Camera* cam = Camera::main();
  return cam != nullptr && cam->IsVisible(bounds());
}

}  // namespace engine
