#pragma once
// Image: a sprite (by name) or a plain colour filling the rectangle. A Filled image shows only
// fillAmount of itself, cut horizontally, vertically or radially (the renderer reads the state).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Where the fill starts: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; radial
  // 0 bottom, 1 right, 2 top, 3 left (Radial90: 0 bottom-left, then clockwise).
  enum Origin { OriginBottom = 0, OriginRight = 1, OriginTop = 2, OriginLeft = 3 };

  std::string sprite;  // empty: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
