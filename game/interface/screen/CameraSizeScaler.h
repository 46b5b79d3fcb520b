#pragma once
// CameraSizeScaler: fits the interface scale and the camera's size to the screen's aspect once, when
// the scene starts. Its main canvas and second scaler are also the parents of the tutorial and of the
// theme thank-you.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
  // The fitting by aspect groups is not built yet: the scene's authored camera size and the
  // scalers' reference resolution stand.
};

}  // namespace brew
