/*
 * Turns the frame's world drag, wheel and pinch into camera movement. Update() applies them in
 * that order, and Pan() and Zoom() both finish in Clamp(), which limits the size before the
 * position because the allowed centre depends on the view's size.
 */
#include "engine/input/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The centre's range on one axis for a view of half size `half` inside [lo, lo + size].
float ClampAxis(float centre, float half, float lo, float size) {
  // For lo = -10 and size = 20, a half size of 4 allows centres from -6 to 6, while 12 does not
  // fit and gives 0.
  if (2 * half >= size) return lo + size / 2;
  return std::clamp(centre, lo + half, lo + size - half);
}

}  // namespace

Camera* TouchCamera::camera() const { return camera_.Of(gameObject()); }

void TouchCamera::Pan(Vector2 screenDelta) {
  const Camera* cam = camera();
  if (cam == nullptr || (screenDelta.x == 0 && screenDelta.y == 0)) return;
  const Vector3 a = cam->ScreenToWorldPoint({0, 0, 0});
  const Vector3 b = cam->ScreenToWorldPoint({screenDelta.x, screenDelta.y, 0});
  Vector3 p = transform()->position();
  // Subtracted, because the camera must move against the drag for the world to follow the pointer.
  p.x -= b.x - a.x;
  p.y -= b.y - a.y;
  transform()->SetPosition(p);
  Clamp();
}

void TouchCamera::Zoom(float factor) {
  Camera* cam = camera();
  // Written as a negation so that NaN is refused too.
  if (cam == nullptr || !(factor > 0) || !std::isfinite(factor)) return;
  cam->orthographicSize /= factor;
  Clamp();
}

void TouchCamera::Clamp() {
  Camera* cam = camera();
  if (cam == nullptr) return;
  // std::clamp needs its lower bound not above the upper; if minZoom exceeds maxZoom, maxZoom
  // wins.
  const float lo = std::min(minZoom, maxZoom);
  cam->orthographicSize = std::clamp(cam->orthographicSize, lo, maxZoom);
  const float halfH = cam->orthographicSize;
  const float halfW = cam->orthographicSize * cam->aspect();
  Vector3 p = transform()->position();
  const Vector3 clamped{ClampAxis(p.x, halfW, boundary.x, boundary.width),
                        ClampAxis(p.y, halfH, boundary.y, boundary.height), p.z};
  if (clamped.x != p.x || clamped.y != p.y) transform()->SetPosition(clamped);
}

void TouchCamera::Update() {
  const Vector2 drag = Input::worldDragDelta();
  if (drag.x != 0 || drag.y != 0) Pan(drag);
  // Two steps at 1.1 divide the size by 1.21; a negative step enlarges it.
  if (const float wheel = Input::wheelDelta(); wheel != 0) Zoom(std::pow(wheelZoomStep, wheel));
  if (const float pinch = Input::pinchFactor(); pinch != 1) Zoom(pinch);
}

}  // namespace engine
