/*
 * Turns the screen size and the scaler's settings into a scale factor and has the canvas on the
 * same object take it up. Setters store their value and go through Apply, which marks the canvas
 * dirty before refreshing it; the frame update refreshes without marking, so an unchanged screen
 * costs little.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  uiScaleMode_ = mode;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  screenMatchMode_ = mode;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = Clamp01(match);
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Apply();
}

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  const auto w = static_cast<float>(Screen::width);
  const auto h = static_cast<float>(Screen::height);
  const Vector2 ref = referenceResolution_;
  // A side of zero or less would break the divisions and logarithms below, so the factor falls
  // back to 1.
  if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(w / ref.x, h / ref.y);
    case ScreenMatchMode::Shrink:
      return std::max(w / ref.x, h / ref.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms lets opposite ratios cancel: ratios 2 and 0.5 at match 0.5 average 1 and
  // -1 to 0, a factor of 1, where a plain average gives 1.25.
  const float logWidth = std::log2(w / ref.x);
  const float logHeight = std::log2(h / ref.y);
  return std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight_));
}

void CanvasScaler::Apply() {
  if (auto* canvas = canvas_.Of(gameObject())) {
    canvas->MarkDirty();
    canvas->Refresh();
  }
}

void CanvasScaler::Update() {
  if (auto* canvas = canvas_.Of(gameObject())) canvas->Refresh();
}

void CanvasScaler::OnDisable() { Apply(); }

}  // namespace engine
