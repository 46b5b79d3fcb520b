/*
 * Reads the clip rectangle from the element, or a default Rect without one.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rect Mask::ClipRect() const {
  const auto* rt = AsRect(transform());
  return rt != nullptr ? rt->WorldRect() : Rect{};
}

}  // namespace engine
