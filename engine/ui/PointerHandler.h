#pragma once
// PointerHandler: the interface of components that react to the pointer on the interface.
// The input service finds the handler of a press by walking up from the graphic under the
// pointer to the first active, enabled component that is a PointerHandler (for a drag, the first
// that handles drags; for the wheel, the first that handles scrolling).
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  Vector2 position;       // screen pixels, origin lower-left
  Vector2 delta;          // since the previous event of the same press
  Vector2 pressPosition;  // where the press began
  float scrollDelta = 0;  // wheel steps (OnScroll): positive away from the player
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  // A press and release over the same handler (not cut short by a drag taken elsewhere).
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  // Drag handlers get OnBeginDrag, then OnDrag for every move, then OnEndDrag, for a press that
  // began over them. With the threshold (the default) the drag begins only once the press has
  // moved further than a tap may (Input::dragThreshold); without it, at the first move.
  [[nodiscard]] virtual bool HandlesDrag() const { return false; }
  [[nodiscard]] virtual bool UsesDragThreshold() const { return true; }
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}
  // Scroll handlers get the wheel while the pointer is over them.
  [[nodiscard]] virtual bool HandlesScroll() const { return false; }
  virtual void OnScroll(const PointerEventData& /*e*/) {}
};

}  // namespace engine
