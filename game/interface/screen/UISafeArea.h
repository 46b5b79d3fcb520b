#pragma once
// UISafeArea: insets its interface rectangle to the screen's safe area (clear of notches and rounded
// corners) and stretches the rectangles of `fullRectTransform` (as a rule its children) back out to
// the whole screen. The safe area is read once, when the object is made; its pixels are written as
// canvas units, and written again whenever the canvas's scale changes (the screen fitting sets the
// scale at the first frame), so the insets keep their size on screen.
#include <cstdint>
#include <vector>

#include "engine/core/ChainCache.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace brew {

class UISafeArea : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> fullRectTransform;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void CheckUI();
  void Write(float canvasScale);
  [[nodiscard]] float CanvasScale();
  void FindRoot();

  // Pixels: the own rectangle's lower-left and upper-right offsets.
  engine::Vector2 min_{}, max_{};
  float written_ = 0;                            // the canvas scale the offsets were written for
  engine::ChainCache<engine::Canvas> canvases_;  // asked when the chain changed
  // The outermost canvas as found at the chain stamp rootChain_ (compared, never followed after a change).
  const engine::Canvas* root_ = nullptr;
  std::uint64_t rootChain_ = 0;
  bool rootFound_ = false;
};

}  // namespace brew
