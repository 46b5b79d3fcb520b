#pragma once
// TouchCamera: lets the player move the camera of its object. A world drag pans it (the world
// follows the pointer), the wheel and a pinch zoom it (orthographic size between minZoom and
// maxZoom), and every frame the camera is kept so that its whole view stays inside `boundary`; on
// an axis where the view is larger than the boundary it is centred on the boundary.
//
// Disabling the component (SetEnabled(false)) switches all of it off: no pan, no zoom, no
// clamping; code may still move the camera anywhere. Enabled again, the next frame clamps.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OwnComponent.h"

namespace engine {

class Camera;

class TouchCamera : public Component {
 public:
  Rect boundary{-10, -10, 20, 20};  // world rectangle the view must stay inside
  float minZoom = 1;                // smallest orthographic size (the zoom-in limit)
  float maxZoom = 10;               // largest orthographic size (the zoom-out limit)
  float wheelZoomStep = 1.1F;       // one wheel step divides the orthographic size by this

  // The Camera on the same object.
  [[nodiscard]] Camera* camera() const;
  // Moves the camera so that the world point under the pointer moves by screenDelta pixels.
  void Pan(Vector2 screenDelta);
  // Divides the orthographic size by factor (above 1 zooms in), within the limits.
  void Zoom(float factor);
  // Applies the zoom limits and the boundary to the camera's current size and position.
  void Clamp();

 protected:
  void Update() override;
  void LateUpdate() override { Clamp(); }

 private:
  OwnComponent<Camera> camera_;
};

}  // namespace engine
