/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * and wheel input become a 0 to 1 fraction, which SetNormalizedValue maps onto the range and
 * passes to Set, where the value is clamped, stored, drawn and announced. Presses and drags share
 * grabOffset_, set by the press and read by each later drag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

// An empty range gives 0 instead of dividing by zero. A range with its ends swapped still works: 2
// between 10 and 0 gives -8 / -10 = 0.8.
float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

float Slider::ClampValue(float v) const {
  // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == value_) return;
  value_ = v;
  // The visuals are placed before the handlers run, so a handler finds both value and rectangles
  // up to date.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue_, maxValue_, Clamp01(t))); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value stays, yet its fraction may have changed: 5 goes from 0.5 in
  // 0..10 to 0.25 in 0..20 when the maximum is raised.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo{0, 0};
    Vector2 hi{1, 1};
    auto* image = fill->gameObject()->GetComponent<Image>();
    // A filled image keeps the full anchors and shows the fraction by its fill amount; another
    // fill is resized, so 0.25 reversed spans 0.75 to 1.
    if (image != nullptr && image->type == Image::Type::Filled)
      image->SetFillAmount(t);
    else if (reversed())
      Axis(lo, a) = 1 - t;
    else
      Axis(hi, a) = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo{0, 0};
    Vector2 hi{1, 1};
    Axis(lo, a) = Axis(hi, a) = reversed() ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

// The parent is measured because anchors are fractions of it, so a pointer's fraction along it is
// the handle's anchor.
RectTransform* Slider::ClickRect() const {
  if (RectTransform* h = handleRect.get())
    if (RectTransform* p = h->parentRect()) return p;
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRect()) return p;
  return AsRect(transform());
}

void Slider::UpdateDrag(Vector2 screenPoint) {
  RectTransform* area = ClickRect();
  if (area == nullptr) return;
  const auto c = area->GetWorldCorners();
  const int a = axis();
  const float lo = Axis(c[0].xy(), a);
  const float hi = Axis(c[2].xy(), a);
  if (hi == lo) return;
  // On a track from 100 to 300, a pointer at 150 with no offset gives 0.25, or 0.75 when reversed.
  float t = (Axis(screenPoint, a) - grabOffset_ - lo) / (hi - lo);
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnScroll(const PointerEventData& e) {
  if (!IsActive() || !IsInteractable() || !std::isfinite(e.scrollDelta)) return;
  SetNormalizedValue(normalizedValue() + e.scrollDelta * wheelStep);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsActive() || !IsInteractable()) return;
  grabOffset_ = 0;
  if (RectTransform* h = handleRect.get(); h != nullptr && h->ContainsWorldPoint(e.position)) {
    const auto c = h->GetWorldCorners();
    const int a = axis();
    // Grabbing the handle leaves the value alone. Pressed at 104 with its centre at 100, it keeps
    // 4, so dragging to 154 aims the centre at 150.
    grabOffset_ = Axis(e.position, a) - (Axis(c[0].xy(), a) + Axis(c[2].xy(), a)) / 2;
    return;
  }
  UpdateDrag(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(e.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine
