/*
 * Finds the cameras in use and converts points between world, viewport and screen. Constructor and
 * destructor keep a shared list of raw pointers, which main and allCameras filter anew on each
 * call, so enabling or disabling a camera needs no bookkeeping. World conversions rest on
 * viewRect, and the world-to-screen pair is chained through the viewport, so a change to the
 * view's shape reaches them all.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
// Every live camera in creation order. A camera joins when it is made and leaves when it is
// destroyed, so that the main camera can be found even in the creation steps of a scene.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// The object is tested before the enabled state, since a camera is listed from its constructor on
// and may have no object.
bool Usable(const Camera* c) {
  const GameObject* g = c->gameObject();
  return g != nullptr && !g->pendingDestroy() && c->isActiveAndEnabled();
}
}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() {
  auto& cams = LiveCameras();
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : LiveCameras()) {
    if (!Usable(c)) continue;
    // Compared in place: the tag is not copied into a string for it.
    if (c->gameObject()->tag == std::string_view(kMainCameraTag)) return c;
    // Only a fallback: the loop goes on, because a tagged camera later in the list still wins.
    if (first == nullptr) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : LiveCameras())
    if (Usable(c)) out.push_back(c);
  return out;
}

// A zero or negative override follows the screen.
float Camera::aspect() const { return aspectOverride_ > 0 ? aspectOverride_ : Screen::aspect(); }

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

Rect Camera::viewRect() const {
  const Vector3 p = transform()->position();
  const float h = viewHeight();
  const float w = viewWidth();
  return {p.x - w * 0.5F, p.y - h * 0.5F, w, h};
}

// With orthographicSize 5, aspect 2 and the camera at the origin, the view runs from (-10, -5) to
// (10, 5), so world (5, 0) becomes (0.75, 0.5). The view's width and height must not be zero, as
// both divide here.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Rect r = viewRect();
  return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Rect r = viewRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
          viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  // Held to at least 1 so that a screen without size does not divide by zero.
  const float w = static_cast<float>(std::max(pixelWidth(), 1));
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  return {screen.x / w, screen.y / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

bool Camera::IsVisible(const Bounds& bounds) const {
  const Rect r = viewRect();
  const Vector3 lo = bounds.min();
  const Vector3 hi = bounds.max();
  // The strict comparisons are what leave out a box that only touches an edge; a box of zero size
  // strictly inside the view still passes.
  return lo.x < r.xMax() && hi.x > r.x && lo.y < r.yMax() && hi.y > r.y;
}

}  // namespace engine
