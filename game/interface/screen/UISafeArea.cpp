#include "game/interface/screen/UISafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace brew {

void UISafeArea::Awake() { CheckUI(); }

void UISafeArea::CheckUI() {
  const engine::Rect safe = engine::Screen::safeArea();
  const auto w = static_cast<float>(engine::Screen::width);
  const auto h = static_cast<float>(engine::Screen::height);
  min_ = {safe.x, safe.y};
  max_ = {safe.x + safe.width - w, safe.y + safe.height - h};
  Write(CanvasScale());
}

float UISafeArea::CanvasScale() {
  // The outermost canvas above the rectangle (the first on its object) drives the scale from screen
  // pixels to canvas units. It is found again only once a component came or went along the chain, or
  // the chain itself changed.
  if (!rootFound_ || gameObject()->chainStamp() != rootChain_) FindRoot();
  const float s = root_ != nullptr ? root_->scaleFactor() : 1;
  return s > 0 ? s : 1;
}

void UISafeArea::FindRoot() {
  const engine::GameObject* own = gameObject();
  const std::vector<engine::Canvas*>& found = canvases_.Of(own);
  const engine::Canvas* root = found.empty() ? nullptr : found.back();
  for (auto it = found.rbegin(); it != found.rend() && (*it)->gameObject() == root->gameObject(); ++it)
    root = *it;
  root_ = root;
  rootChain_ = own->chainStamp();
  rootFound_ = true;
}

void UISafeArea::Write(float canvasScale) {
  written_ = canvasScale;
  const engine::Vector2 lo = min_ * (1 / canvasScale);
  const engine::Vector2 hi = max_ * (1 / canvasScale);
  if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) {
    own->SetOffsetMin(lo);
    own->SetOffsetMax(hi);
  }
  // Relative to the inset rectangle, the opposite offsets cover the whole screen again.
  for (const auto& ref : fullRectTransform)
    if (engine::RectTransform* r = ref.get()) {
      r->SetOffsetMin({-lo.x, -lo.y});
      r->SetOffsetMax({-hi.x, -hi.y});
    }
}

void UISafeArea::LateUpdate() {
  if (const float s = CanvasScale(); s != written_) Write(s);
}

}  // namespace brew
