#pragma once
// Camera: the orthographic 2D camera. It looks down the z axis from its object's position;
// orthographicSize is half the view's height in world units and the view's width follows the
// aspect (the screen's width / height unless overridden). Rotation of the camera is not used.
//
// Coordinates:
//   world    - scene units.
//   screen   - pixels of engine::Screen, origin at the lower-left corner.
//   viewport - 0..1 over the view, origin at the lower-left corner ((0.5, 1) is the top centre).
// Every conversion keeps z unchanged.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  static constexpr const char* kMainCameraTag = "MainCamera";

  float orthographicSize = 5;
  Color backgroundColor{0.19F, 0.3F, 0.47F, 1};  // what the front-end clears the screen with
  int depth = 0;                                 // drawing order among several cameras

  // The main camera of the loaded scene: the first enabled camera whose object is tagged
  // "MainCamera", else the first enabled camera; nullptr when none is enabled.
  [[nodiscard]] static Camera* main();
  // Every enabled camera on an active object, in creation order.
  [[nodiscard]] static std::vector<Camera*> allCameras();

  // Width / height of the view.
  [[nodiscard]] float aspect() const;
  void SetAspect(float widthOverHeight) { aspectOverride_ = widthOverHeight; }
  void ResetAspect() { aspectOverride_ = 0; }

  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;

  // The part of the world the camera sees, in world units (lower-left corner and size).
  [[nodiscard]] Rect viewRect() const;
  [[nodiscard]] float viewHeight() const { return orthographicSize * 2; }
  [[nodiscard]] float viewWidth() const { return orthographicSize * 2 * aspect(); }

  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;

  // Whether any part of the box lies inside the view (x and y only). A box that only touches
  // the view's edge, with no area inside, is not seen.
  [[nodiscard]] bool IsVisible(const Bounds& bounds) const;

 private:
  float aspectOverride_ = 0;  // 0: follow the screen
};

}  // namespace engine
