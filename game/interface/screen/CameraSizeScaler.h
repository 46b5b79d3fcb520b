#pragma once
// CameraSizeScaler: fits the interface scale and the camera's size to the screen's aspect once, when
// the scene starts. Its main canvas and second scaler are also the parents of the tutorial and of the
// theme thank-you.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace brew {

class PanScreen;

class CameraSizeScaler : public engine::Component {
 public:
  engine::Ref<engine::Canvas> mainCanvas;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::CanvasScaler> canvasScaler2;
  engine::Ref<PanScreen> panScreen;
  // The factor that turns a screen point (pixels from the lower-left corner) into an anchored
  // position in canvas units: 1 / the x scale of the main canvas scaler's transform.
  [[nodiscard]] float MultiplyScale() const {
    const engine::CanvasScaler* scaler = canvasScaler.get();
    const float x = scaler != nullptr ? scaler->transform()->localScale.x : 1.0F;
    return x != 0 ? 1.0F / x : 1.0F;
  }
  // The fitting by aspect groups is not built yet: the scene's authored camera size and the
  // scalers' reference resolution stand.
};

}  // namespace brew
