#pragma once
// Canvas: the root of an interface drawn over the screen. Its RectTransform is driven: it covers
// the whole screen, its local scale is the scale factor (x = y) and its size is the screen size
// divided by that factor, so canvas units times the factor are screen pixels.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
  // Brings the driven rectangle up to date with the screen and the scaler. It does nothing while
  // the screen keeps its size, the parent its placement, and neither the factor nor the scaler
  // changed.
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
  // What the last drive depended on: the screen's size and the parent's placement (the parent, the
  // object's chain stamp, which a new parent renews, and the parent's placement stamp).
  struct Driven {
    int width = 0;
    int height = 0;
    const void* parent = nullptr;  // compared, never followed
    std::uint64_t chain = 0;
    std::uint64_t parentPlacement = 0;
    bool operator==(const Driven&) const = default;
  };
  [[nodiscard]] Driven CurrentInputs() const;
  bool dirty_ = true;
  Driven driven_;
};

}  // namespace engine
