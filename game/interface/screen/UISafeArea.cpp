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

float UISafeArea::CanvasScale() const {
  // The outermost canvas above the rectangle drives the scale from screen pixels to canvas units.
  const engine::Canvas* root = nullptr;
  for (const engine::Transform* t = transform(); t != nullptr; t = t->parent())
    if (const auto* c = t->gameObject()->GetComponent<engine::Canvas>()) root = c;
  const float s = root != nullptr ? root->scaleFactor() : 1;
  return s > 0 ? s : 1;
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
