#pragma once
// CanvasScaler: sets the scale factor of the Canvas on the same object. With ScaleWithScreenSize
// the interface is laid out for a reference resolution and scaled to the screen, matching the
// width (0), the height (1) or a blend of both (logarithmic, as usual for interface scaling).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OwnComponent.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  [[nodiscard]] ScaleMode uiScaleMode() const { return uiScaleMode_; }
  [[nodiscard]] Vector2 referenceResolution() const { return referenceResolution_; }
  [[nodiscard]] ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  [[nodiscard]] float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  [[nodiscard]] float scaleFactor() const { return scaleFactor_; }  // ConstantPixelSize's factor

  // Each setter applies the new factor to the canvas at once.
  void SetUiScaleMode(ScaleMode mode);
  void SetReferenceResolution(Vector2 resolution);
  void SetScreenMatchMode(ScreenMatchMode mode);
  void SetMatchWidthOrHeight(float match);  // clamped to 0..1
  void SetScaleFactor(float factor);

  // The factor for the current engine::Screen size.
  [[nodiscard]] float ComputeScaleFactor() const;
  // Recomputes the factor and drives the canvas with it.
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void Update() override;  // follows the screen
  void OnDisable() override;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1080, 1920};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float scaleFactor_ = 1;
  OwnComponent<Canvas> canvas_;  // the Canvas it drives, on the same object
};

}  // namespace engine
