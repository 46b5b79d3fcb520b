#pragma once
// ScrollRect: a list that the player scrolls. The `content` rectangle (usually a child of the
// `viewport`, with a layout group and a size fitter) moves inside the viewport, which carries the
// Mask that cuts it. A drag on the list (beginning once the press moves further than a tap may,
// see Input) moves the content with the pointer; the wheel over it moves it by scrollSensitivity
// per step (a list that scrolls only across takes the wheel across). The content never leaves the
// viewport: at each end it stops at the edge, and content smaller than the viewport rests at the
// start (left, top). Only the enabled axes move.
//
// Normalized positions run from 0 at the start to 1 at the end of the way the content can move:
// horizontally 0 shows the left end, vertically 0 shows the top.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OwnComponent.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class LayoutGroup;

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  // The visible window; the ScrollRect's own rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  // Canvas units the content moves for one wheel step.
  float scrollSensitivity = 60;

  [[nodiscard]] RectTransform* viewRect() const;
  [[nodiscard]] bool isDragging() const { return dragging_; }
  [[nodiscard]] float horizontalNormalizedPosition() const { return Normalized(0); }
  [[nodiscard]] float verticalNormalizedPosition() const { return Normalized(1); }
  void SetHorizontalNormalizedPosition(float t) { SetNormalized(0, t); }
  void SetVerticalNormalizedPosition(float t) { SetNormalized(1, t); }
  // Lays the content out (its layout group and fitter) and brings it back inside the viewport.
  // Runs every late update; call it after changing the content to see the result at once.
  void Clamp();

  [[nodiscard]] bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  [[nodiscard]] bool HandlesScroll() const override { return true; }
  void OnScroll(const PointerEventData& e) override;

 protected:
  void LateUpdate() override { Clamp(); }
  void OnDisable() override { dragging_ = false; }

 private:
  // How far, in screen pixels, the content can move along an axis (0 when it fits), and how far
  // it has moved from the start.
  struct Travel {
    float range = 0;
    float moved = 0;
  };
  [[nodiscard]] Travel TravelOf(int axis) const;
  // The same from the content's and the view's world rectangles, found once for both axes.
  [[nodiscard]] static Travel TravelOf(int axis, const Rect& content, const Rect& view);
  [[nodiscard]] float Normalized(int axis) const;
  void SetNormalized(int axis, float t);
  // Moves the content by a screen-pixel offset on the enabled axes, then clamps.
  void MoveBy(Vector2 screenDelta);

  // The content's and the view's world rectangles as Clamp last found them, and what they were found
  // from: both objects' chain stamps and placement stamps, so that a frame in which nothing on either
  // chain moved, resized or changed parent reads them instead of rebuilding them. The canvases at the
  // tops of the chains follow the screen first, as a rebuild would have them do.
  struct FoundRects {
    const RectTransform* content = nullptr;  // compared, never followed
    const RectTransform* view = nullptr;
    std::uint64_t contentChain = 0;
    std::uint64_t viewChain = 0;
    std::uint64_t contentPlacement = 0;
    std::uint64_t viewPlacement = 0;
    std::vector<Canvas*> canvases;  // valid while both chain stamps are the same
    Rect contentRect;
    Rect viewRect;
    bool valid = false;
  };
  // The world rectangles of content and view, from what was found last when nothing changed.
  void WorldRects(const RectTransform& content, const RectTransform& view, Rect& contentRect, Rect& viewRect);

  FoundRects found_;
  bool dragging_ = false;
  Vector2 dragStartContent_{};  // the content's anchored position when the drag began
  Vector2 dragStartPointer_{};  // where the press began

  OwnComponent<LayoutGroup> layout_;  // the content's layout group
};

// The usual list, made on an existing rectangle `view`: a Mask and a ScrollRect that scrolls one
// way on it, and a child "content" along the view's start (its top for a column, its left for a
// row) whose layout group lays out the rows put under it and whose size fitter lengthens it
// with them. Set the group's padding and spacing as the list wants.
struct ScrollList {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  LayoutGroup* layout = nullptr;
};
ScrollList MakeScrollList(RectTransform* view, bool column);

}  // namespace engine
