#pragma once
// RectTransform: the placement of an interface element as a rectangle inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (anchorMin lower-left, anchorMax upper-right);
// the element's size is the anchors' span plus sizeDelta; anchoredPosition is the offset of the
// pivot from the anchor reference point (the anchors' span interpolated by the pivot). Under a
// screen-space canvas, "world" space is screen pixels with the origin at the lower-left corner.
//
// The local position is kept in step with these values: every setter places the element (and its
// descendants when its size changes). An element that is new or has a new parent is placed by the
// first geometry query that reaches it (a query places what is stale on the chain of ancestors) or
// by its canvas's late update, which visits the active elements only and places only those. A
// local position written directly (a world move through the plain Transform, for example a tween)
// is taken over as the new anchored position.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class Scene;

class RectTransform : public Transform {
 public:
  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  [[nodiscard]] Vector2 anchoredPosition() const;
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  // Lower-left corner relative to the lower-left anchor; upper-right corner relative to the
  // upper-right anchor.
  [[nodiscard]] Vector2 offsetMin() const;
  [[nodiscard]] Vector2 offsetMax() const;

  // Changing anchors or pivot keeps anchoredPosition and sizeDelta (the rectangle may jump).
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Moves one corner, keeping the other in place.
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space, relative to the pivot (x = -pivot.x * width).
  [[nodiscard]] Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space (screen pixels under a canvas).
  [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  [[nodiscard]] Rect WorldRect() const;
  // True when the world point lies inside the rectangle (any rotation or scale; a zero scale never).
  [[nodiscard]] bool ContainsWorldPoint(Vector2 world) const;

  // World placement with the layout brought up to date first (hides the plain Transform's).
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 world);

  [[nodiscard]] RectTransform* parentRect() const;
  // Re-places this element from its anchors (after a reparent, a canvas resize, ...) and every
  // rectangle below it.
  void ForceUpdateRectTransforms();
  // Places the new and moved elements of the active part of this tree (the canvas's late update).
  // It walks only the branches marked as changed (GameObject::hierarchyChanged) and is what clears
  // those marks.
  void PlaceStale();

 private:
  friend class Canvas;
  [[nodiscard]] Vector2 AnchorReference() const;
  void Absorb();  // takes over a directly written local position
  void Place();   // local position from the anchored position
  void AbsorbSubtree();
  void PlaceSubtree();
  // Not yet placed under its current parent. A parent made where the last one lay in memory is
  // another parent: the last one's token has expired.
  [[nodiscard]] bool Stale() const {
    return !everPlaced_ || placedUnder_ != parent() ||
           (placedUnder_ != nullptr && placedUnderLife_.expired());
  }
  // Brings the chain of ancestors up to date: the screen's canvas at the top, and the subtree of
  // the highest stale element on the way down. Returns true when it placed this element.
  bool SyncChain() const;
  // The object's Canvas, looked up again only when its components changed.
  [[nodiscard]] Canvas* OwnCanvas() const;
  template <class F>
  void ChangeLayout(F&& change) {
    AbsorbSubtree();
    change();
    Moved();  // the rectangles here and below changed, whether or not a position did
    PlaceSubtree();
  }

  Vector2 anchorMin_{0.5F, 0.5F};
  Vector2 anchorMax_{0.5F, 0.5F};
  Vector2 pivot_{0.5F, 0.5F};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 placed_{};                          // the local position (x, y) that the layout wrote last
  const Transform* placedUnder_ = nullptr;    // the parent when last placed (compared, never used)
  std::weak_ptr<LifeToken> placedUnderLife_;  // and whether that parent still lives
  bool everPlaced_ = false;
  mutable Canvas* ownCanvas_ = nullptr;
  mutable std::uint64_t ownCanvasStamp_ = 0;  // stamps start at 1: looked up at the first call
};

// The transform as an interface rectangle, or nullptr: the cheap test that layout walks use.
RectTransform* AsRect(Transform* t);
const RectTransform* AsRect(const Transform* t);

// Makes an interface object (with a RectTransform) at the root or under parent.
RectTransform* CreateUiObject(Scene& scene, std::string name, Transform* parent = nullptr);

}  // namespace engine
