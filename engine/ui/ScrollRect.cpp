#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// Screen pixels per local unit of the content's anchored position, per axis.
Vector2 PixelsPerUnit(const RectTransform& content) {
  const Transform* parent = content.parent();
  if (parent == nullptr) return {1, 1};
  const Vector3 s = parent->lossyScale();
  return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

// The interface element at the top of t's chain: the one whose parent is no interface element.
const RectTransform* TopRect(const RectTransform& t) {
  const RectTransform* top = &t;
  while (const RectTransform* up = top->parentRect()) top = up;
  return top;
}

}  // namespace

void ScrollRect::WorldRects(const RectTransform& c, const RectTransform& view, Rect& cr, Rect& v) {
  FoundRects& f = found_;
  const bool sameChains = f.valid && f.content == &c && f.view == &view &&
                          f.contentChain == c.gameObject()->chainStamp() &&
                          f.viewChain == view.gameObject()->chainStamp();
  // Unchanged chains hold no element still to be placed; the canvases still follow the screen.
  if (sameChains) {
    for (Canvas* canvas : f.canvases) canvas->Refresh();
    if (f.contentPlacement == c.placementStamp() && f.viewPlacement == view.placementStamp()) {
      cr = f.contentRect;
      v = f.viewRect;
      return;
    }
  }
  cr = c.WorldRect();
  v = view.WorldRect();
  // What they were found from, as the rebuild left it (it may have placed elements on the way).
  f.contentPlacement = c.placementStamp();
  f.viewPlacement = view.placementStamp();
  f.canvases.clear();
  for (const RectTransform* top : {TopRect(c), TopRect(view)})
    if (Canvas* canvas = top->gameObject()->GetComponent<Canvas>();
        canvas != nullptr && std::find(f.canvases.begin(), f.canvases.end(), canvas) == f.canvases.end())
      f.canvases.push_back(canvas);
  f.content = &c;
  f.view = &view;
  f.contentChain = c.gameObject()->chainStamp();
  f.viewChain = view.gameObject()->chainStamp();
  f.contentRect = cr;
  f.viewRect = v;
  f.valid = true;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return AsRect(transform());
}

ScrollRect::Travel ScrollRect::TravelOf(int axis) const {
  RectTransform* c = content.get();
  RectTransform* view = viewRect();
  if (c == nullptr || view == nullptr) return {};
  return TravelOf(axis, c->WorldRect(), view->WorldRect());
}

ScrollRect::Travel ScrollRect::TravelOf(int axis, const Rect& cr, const Rect& v) {
  if (axis == 0) return {std::max(0.0F, cr.width - v.width), v.x - cr.x};
  return {std::max(0.0F, cr.height - v.height), cr.yMax() - v.yMax()};
}

float ScrollRect::Normalized(int axis) const {
  const Travel t = TravelOf(axis);
  return t.range > 0 ? std::clamp(t.moved / t.range, 0.0F, 1.0F) : 0;
}

void ScrollRect::SetNormalized(int axis, float t) {
  const Travel travel = TravelOf(axis);
  const float wanted = Clamp01(t) * travel.range;
  // Moving the content right (or down) by d takes d off the way moved horizontally (or adds it
  // vertically).
  if (axis == 0)
    MoveBy({travel.moved - wanted, 0});
  else
    MoveBy({0, wanted - travel.moved});
}

void ScrollRect::MoveBy(Vector2 screenDelta) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Vector2 k = PixelsPerUnit(*c);
  Vector2 p = c->anchoredPosition();
  if (horizontal) p.x += screenDelta.x / k.x;
  if (vertical) p.y += screenDelta.y / k.y;
  c->SetAnchoredPosition(p);
  Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  RectTransform* view = viewRect();
  if (c == nullptr || view == nullptr) return;
  if (auto* group = layout_.Of(c->gameObject()); group != nullptr && group->enabled()) group->Apply();
  if (!horizontal && !vertical) return;
  Rect cr;
  Rect v;
  WorldRects(*c, *view, cr, v);
  Vector2 fix{};
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const Travel t = TravelOf(axis, cr, v);
    const float kept = std::clamp(t.moved, 0.0F, t.range);
    if (axis == 0)
      fix.x = t.moved - kept;
    else
      fix.y = kept - t.moved;
  }
  if (fix.x == 0 && fix.y == 0) return;
  const Vector2 k = PixelsPerUnit(*c);
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{fix.x / k.x, fix.y / k.y});
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (c == nullptr || !isActiveAndEnabled()) return;
  dragging_ = true;
  dragStartContent_ = c->anchoredPosition();
  dragStartPointer_ = e.pressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (!dragging_ || c == nullptr || !isActiveAndEnabled()) return;
  // The content follows the pointer from where the press began, so the row under the finger
  // stays under it (until an end stops the content).
  const Vector2 k = PixelsPerUnit(*c);
  const Vector2 moved = e.position - dragStartPointer_;
  Vector2 p = c->anchoredPosition();
  if (horizontal) p.x = dragStartContent_.x + moved.x / k.x;
  if (vertical) p.y = dragStartContent_.y + moved.y / k.y;
  c->SetAnchoredPosition(p);
  Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData& /*e*/) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (c == nullptr || !isActiveAndEnabled() || e.scrollDelta == 0) return;
  const float units = e.scrollDelta * scrollSensitivity;
  const Vector2 k = PixelsPerUnit(*c);
  // A step away from the player shows what lies before: the content moves down (or right).
  if (vertical)
    MoveBy({0, -units * k.y});
  else if (horizontal)
    MoveBy({units * k.x, 0});
}

ScrollList MakeScrollList(RectTransform* view, bool column) {
  ScrollList list;
  if (view == nullptr) return list;
  GameObject* g = view->gameObject();
  if (g->GetComponent<Mask>() == nullptr) g->AddComponent<Mask>();
  RectTransform* content = CreateUiObject(view->scene(), "content", view);
  if (column) {
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5F, 1});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5F});
  }
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  GameObject* c = content->gameObject();
  list.layout = column ? static_cast<LayoutGroup*>(c->AddComponent<VerticalLayoutGroup>())
                       : c->AddComponent<HorizontalLayoutGroup>();
  auto* fitter = c->AddComponent<ContentSizeFitter>();
  (column ? fitter->verticalFit : fitter->horizontalFit) = ContentSizeFitter::FitMode::PreferredSize;
  list.scroll = g->AddComponent<ScrollRect>();
  list.scroll->content = content;
  list.scroll->horizontal = !column;
  list.scroll->vertical = column;
  list.content = content;
  return list;
}

}  // namespace engine
