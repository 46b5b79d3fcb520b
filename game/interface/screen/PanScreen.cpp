#include "game/interface/screen/PanScreen.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace brew {

void PanScreen::SetPanable(bool value) {
  _panable = value;
  if (engine::TouchCamera* touch = mTouchCamera.get()) touch->SetEnabled(value);
}

float PanScreen::Height() const { return transform()->position().y; }

void PanScreen::MoveTo(float x, float y) { transform()->SetPosition({x, y, kDepth}); }

void PanScreen::MoveToHeight(float y) {
  const engine::Vector3 p = transform()->position();
  transform()->SetPosition({p.x, y, p.z});
}

void PanScreen::ResetZoom() const {
  if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = maxZoom;
}

void PanScreen::SetZeroPosition() { MoveTo(0, 0); }

void PanScreen::SetToShop() {
  ResetZoom();
  MoveTo(0, top);
}

void PanScreen::SetToPot() {
  ResetZoom();
  MoveTo(0, kPotHeight);
}

void PanScreen::SetToPlant() {
  ResetZoom();
  MoveTo(0, bottom);
}

void PanScreen::Start() {
  // The touch camera keeps the view inside its boundary before the frame ends; where the camera
  // stands then is as low (or, from the high probe, as high) as the boundary lets it go.
  MoveToHeight(kLowProbe);
  engine::SceneManager::AtEndOfFrame(this, [this] {
    bottom = Height();
    MoveToHeight(kHighProbe);
    engine::Log::Info("Bottom : " + engine::NumberText(bottom));
    engine::SceneManager::AtEndOfFrame(this, [this] {
      top = Height();
      engine::Log::Info("Top : " + engine::NumberText(top));
      SetZeroPosition();
    });
  });
}

}  // namespace brew
