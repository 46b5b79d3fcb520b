#pragma once
// Canvas: the root of an interface drawn over the screen. Its RectTransform is driven: it covers
// the whole screen, its local scale is the scale factor (x = y) and its size is the screen size
// divided by that factor, so canvas units times the factor are screen pixels.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Scene;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Canvases with a higher order are drawn over (and take the pointer before) lower ones; equal
  // orders keep the scene's order, later on top.
  int sortingOrder = 0;

  // The factor applied last: the CanvasScaler's result, or the constant factor without a scaler.
  [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
  // The constant factor used when the object has no enabled CanvasScaler.
  void SetScaleFactor(float factor);
  [[nodiscard]] RectTransform* rectTransform() const;
  // No Canvas above it in the hierarchy (a nested canvas is laid out as a plain element).
  [[nodiscard]] bool isRootCanvas() const;
  // Brings the driven rectangle up to date with the screen and the scaler. At the root it does
  // nothing while the screen keeps its size and neither the factor nor the scaler changed.
  void Refresh();
  // The scaler's settings changed: the next Refresh recomputes.
  void MarkDirty() { dirty_ = true; }

  // Root canvases of the scene that are active and enabled, in drawing order (bottom first).
  static std::vector<Canvas*> RootCanvases(const Scene& scene);

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override {
    MarkDirty();
    Refresh();
  }
  void LateUpdate() override;

 private:
  friend class CanvasScaler;
  void Drive(float factor);
  float scaleFactor_ = 1;
  float constantFactor_ = 1;
  bool dirty_ = true;
  int drivenWidth_ = 0;  // the screen size of the last drive
  int drivenHeight_ = 0;
};

}  // namespace engine
