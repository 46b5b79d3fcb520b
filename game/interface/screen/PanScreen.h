#pragma once
// PanScreen: the camera rig on the main camera. It switches the player's drag and pinch (`panable`)
// and moves the camera between the shop, the apothecary and the greenhouse.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchCamera.h"

namespace brew {

class PanScreen : public engine::Component {
 public:
  engine::Ref<engine::Transform> footer;
  engine::Ref<engine::TouchCamera> mTouchCamera;
  float maxZoom = 0;

  // Whether the player may drag and pinch the camera; switching it switches the touch camera.
  [[nodiscard]] bool panable() const { return _panable; }
  void SetPanable(bool value) {
    _panable = value;
    if (engine::TouchCamera* touch = mTouchCamera.get()) touch->SetEnabled(value);
  }

  float bottom = 0;
  float top = 0;

 private:
  bool _panable = true;
};

}  // namespace brew
