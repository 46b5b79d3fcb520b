/*
 * Converts anchors, pivot, size and anchored position into a local position, and back. The last
 * local x and y written by placement are kept in placed_; when the local position differs,
 * something moved the element directly, and that move is absorbed into the anchored position
 * before the next placement. World queries first settle the chain of parents, so they never need a
 * separate layout pass.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Calls f on a rectangle before those below it, because placing a child reads its parent's
// rectangle. Plain transforms are passed through, so rectangles under them are reached too.
template <class F>
void VisitRects(Transform* t, const F& f) {
  if (auto* r = AsRect(t)) f(r);
  for (Transform* c : t->children()) VisitRects(c, f);
}

}  // namespace

RectTransform* AsRect(Transform* t) {
  if (t == nullptr) return nullptr;
  // The two usual types by the address of their type record (no name comparison); anything else,
  // or a record duplicated across libraries, by the full cast.
  const std::type_info* type = &typeid(*t);
  if (type == &typeid(RectTransform)) return static_cast<RectTransform*>(t);
  if (type == &typeid(Transform)) return nullptr;
  return dynamic_cast<RectTransform*>(t);
}

const RectTransform* AsRect(const Transform* t) {
  return AsRect(const_cast<Transform*>(t));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

RectTransform* RectTransform::parentRect() const { return AsRect(parent()); }

Rect RectTransform::rect() const {
  Vector2 size = sizeDelta_;
  if (const RectTransform* p = parentRect()) {
    const Rect pr = p->rect();
    // Anchors 0 and 1 under a parent 200 wide with a sizeDelta of -20 give a width of 180; equal
    // anchors add nothing, and sizeDelta is the size.
    size = size + Mul({pr.width, pr.height}, anchorMax_ - anchorMin_);
  }
  // The local origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space from which anchoredPosition is measured. Without a parent
// rectangle it is the origin, so anchored and local positions coincide.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  if (p == nullptr) return {};
  const Rect pr = p->rect();
  return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
          pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

// After a direct move the stored value is out of date, so the answer comes from the local
// position; storing it is left to Absorb.
Vector2 RectTransform::anchoredPosition() const {
  if (localPosition().x != placed_.x || localPosition().y != placed_.y)
    return localPosition().xy() - AnchorReference();
  return anchoredPosition_;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

// Has to run while the anchors, pivot and parent rectangle still have the values the move was made
// under, since AnchorReference reads the current ones. A second call finds placed_ matching and
// does nothing.
void RectTransform::Absorb() {
  if (localPosition().x == placed_.x && localPosition().y == placed_.y) return;
  anchoredPosition_ = localPosition().xy() - AnchorReference();
  placed_ = localPosition().xy();
}

void RectTransform::Place() {
  Absorb();
  const Vector2 p = AnchorReference() + anchoredPosition_;
  SetLocalPosition({p.x, p.y, localPosition().z});
  placed_ = p;
  placedUnder_ = parent();
  // The address alone could not tell a destroyed parent from a new object made in the same place,
  // so the parent's life token is kept with it.
  placedUnderLife_ = placedUnder_ != nullptr ? placedUnder_->Token() : std::weak_ptr<LifeToken>();
  everPlaced_ = true;
}

void RectTransform::AbsorbSubtree() {
  VisitRects(this, [](RectTransform* r) { r->Absorb(); });
}

void RectTransform::PlaceSubtree() {
  VisitRects(this, [](RectTransform* r) { r->Place(); });
}

void RectTransform::ForceUpdateRectTransforms() {
  // A true result means this subtree has just been placed, so it is not placed twice.
  if (!SyncChain()) PlaceSubtree();
}

void RectTransform::PlaceStale() {
  // Only where something was made, moved or switched on since the last walk can an element be stale.
  // A hidden branch keeps its mark for the walk after it shows.
  GameObject* g = gameObject();
  if (!g->hierarchyChanged() || !g->activeSelf()) return;
  g->ClearHierarchyChanged();
  if (Stale()) {
    PlaceSubtree();
    return;
  }
  for (Transform* c : children())
    if (RectTransform* r = AsRect(c)) r->PlaceStale();
}

Canvas* RectTransform::OwnCanvas() const {
  const GameObject* g = gameObject();
  // A null result is cached as well, so an object without a canvas is searched again only when its
  // components change.
  if (ownCanvasStamp_ != g->componentsStamp()) {
    ownCanvas_ = g->GetComponent<Canvas>();
    ownCanvasStamp_ = g->componentsStamp();
  }
  return ownCanvas_;
}

// Settles the parents first, as this element's placement depends on their rectangles. Returns true
// when the call placed this element, which tells the child that asked that it was placed too.
bool RectTransform::SyncChain() const {
  // The objects are never const themselves; a query only brings their cached placement up to date.
  auto* self = const_cast<RectTransform*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  RectTransform* p = parentRect();
  if (p == nullptr) {
    // The top: a canvas follows the screen (it does nothing when the screen has not changed).
    if (Canvas* canvas = OwnCanvas()) canvas->Refresh();
  } else if (p->SyncChain()) {
    return true;  // the parent placed its whole subtree, this element included
  }
  if (!Stale()) return false;
  self->PlaceSubtree();
  return true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  ChangeLayout([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  ChangeLayout([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Both anchors change within one ChangeLayout, so no layout is made from one new and one old
  // anchor.
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  ChangeLayout([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  ChangeLayout([&] { sizeDelta_ = v; });
}

// Needs no Absorb, because the given value replaces any direct move. Updating placed_ keeps this
// write from being taken for such a move later.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  const Vector2 p = AnchorReference() + v;
  SetLocalPosition({p.x, p.y, localPosition().z});
  placed_ = p;
}

// Moves the lower-left corner and keeps the upper-right. Raising x by 10 at pivot 0.5 shrinks the
// width by 10 and shifts the position by 5. The new position is worked out before the size
// changes, as offsetMin depends on both.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  const Vector2 anchored = anchoredPosition() + Mul(offset, Vector2{1, 1} - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(anchored);
}

// The mirror case: the upper-right corner moves, the lower-left stays, and the size grows by the
// offset.
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  const Vector2 anchored = anchoredPosition() + Mul(offset, pivot_);
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  const Rect r = rect();
  return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.yMax()}), TransformPoint({r.xMax(), r.yMax()}),
          TransformPoint({r.xMax(), r.y})};
}

Rect RectTransform::WorldRect() const {
  const auto c = GetWorldCorners();
  // Starting from a corner rather than zero keeps the origin out of the bounds; a rotated element
  // gets the upright box around it.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  SyncChain();
  const Vector3 s = lossyScale();
  // A zero scale flattens the element and cannot be inverted, so nothing hits it.
  if (s.x == 0 || s.y == 0) return false;
  return rect().Contains(InverseTransformPoint(Vector3{world.x, world.y, 0}).xy());
}

Vector3 RectTransform::position() const {
  SyncChain();
  return Transform::position();
}

void RectTransform::SetPosition(Vector3 world) {
  // Parents are settled first so that the world point is converted against their current
  // placement; Absorb then keeps the result as the anchored position.
  SyncChain();
  Transform::SetPosition(world);
  Absorb();
}

RectTransform* CreateUiObject(Scene& scene, std::string name, Transform* parent) {
  return scene.CreateGameObjectWith<RectTransform>(std::move(name), parent);
}

}  // namespace engine
