#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The laid-out children: active rectangles not being destroyed, in sibling order.
std::vector<RectTransform*> Children(const Transform* t) {
  std::vector<RectTransform*> out;
  out.reserve(t->children().size());
  for (Transform* c : t->children())
    if (auto* r = AsRect(c);
        r != nullptr && c->gameObject()->activeSelf() && !c->gameObject()->pendingDestroy())
      out.push_back(r);
  return out;
}

Vector2 SizeOf(const RectTransform* r) {
  if (r->anchorMin() == r->anchorMax()) return r->sizeDelta();  // not stretched: no walk up
  const Rect rect = r->rect();
  return {rect.width, rect.height};
}

// Where an alignment puts things along x (0 left, 0.5 centre, 1 right) and y (0 top ... 1 bottom).
Vector2 AlignmentFractions(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

}  // namespace

Vector2 LayoutGroup::PreferredSize() const { return PreferredSize(Children(transform())); }

Vector2 LayoutGroup::PreferredSize(const std::vector<RectTransform*>& kids) const {
  const int along = axis_;
  const int across = 1 - axis_;
  Vector2 size{padding.left + padding.right, padding.top + padding.bottom};
  float total = 0;
  float widest = 0;
  for (const RectTransform* k : kids) {
    const Vector2 s = SizeOf(k);
    total += Axis(s, along);
    widest = std::max(widest, Axis(s, across));
  }
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  Axis(size, along) += total;
  Axis(size, across) += widest;
  return size;
}

void LayoutGroup::Apply() {
  auto* self = AsRect(transform());
  if (self == nullptr) return;
  const auto kids = Children(transform());  // the fit below resizes only the element, not who is laid out
  if (const auto* fitter = GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled()) {
    const bool fitX = fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize;
    const bool fitY = fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize;
    if (fitX || fitY) {
      // The size is the anchors' span plus sizeDelta: fit the span's remainder.
      const Vector2 wanted = PreferredSize(kids);
      const Vector2 now = SizeOf(self);
      Vector2 delta = self->sizeDelta();
      if (fitX) delta.x += wanted.x - now.x;
      if (fitY) delta.y += wanted.y - now.y;
      self->SetSizeDelta(delta);
    }
  }

  if (kids.empty()) return;
  const int along = axis_;
  const int across = 1 - axis_;
  const Vector2 box = SizeOf(self);
  // The padded room, as distances from the upper-left corner: x rightwards, y downwards.
  const Vector2 start{padding.left, padding.top};
  const Vector2 room{box.x - padding.left - padding.right, box.y - padding.top - padding.bottom};
  const Vector2 align = AlignmentFractions(childAlignment);

  float total = spacing * static_cast<float>(kids.size() - 1);
  for (const RectTransform* k : kids) total += Axis(SizeOf(k), along);
  float cursor = Axis(start, along) + std::max(0.0F, Axis(room, along) - total) * Axis(align, along);

  const Vector2 corner{0, 1};
  for (RectTransform* k : kids) {
    k->SetAnchors(corner, corner);
    Vector2 size = SizeOf(k);
    if (fillAcross) {
      Vector2 d = k->sizeDelta();
      Axis(d, across) = Axis(room, across);
      k->SetSizeDelta(d);
      Axis(size, across) = Axis(room, across);
    }
    Vector2 offset;  // the child's upper-left corner from the group's, x right, y down
    Axis(offset, along) = cursor;
    Axis(offset, across) =
        Axis(start, across) + (Axis(room, across) - Axis(size, across)) * Axis(align, across);
    const Vector2 pivot = k->pivot();
    const Vector2 anchored{offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)};
    if (k->anchoredPosition() != anchored) k->SetAnchoredPosition(anchored);
    cursor += Axis(size, along) + spacing;
  }
}

}  // namespace engine
