/*
 * Works out what a graphic takes from the objects above it: its canvas, its final colour, its clip
 * rectangle and whether a screen point hits it. Each answer is computed on demand by walking up
 * the parents, and nothing is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return AsRect(transform()); }

Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  // The walk does not stop at the first canvas found, so among nested ones the outermost wins.
  for (Transform* t = transform(); t != nullptr; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

Color Graphic::EffectiveColor() const { return EffectiveColor(CanvasGroup::AlphaOf(gameObject())); }

Color Graphic::EffectiveColor(float groupAlpha) const {
  Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  c.a *= crossFadeAlpha * groupAlpha;
  return c;
}

std::optional<Rect> Graphic::ClipRect() const {
  std::optional<Rect> clip;
  if (!maskable) return clip;
  // Starting at the parent leaves out a mask on the graphic's own object, which does not clip that
  // graphic.
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    const auto* mask = t->gameObject()->GetComponent<Mask>();
    const auto* rt = AsRect(t);
    if (mask == nullptr || !mask->enabled() || rt == nullptr) continue;
    const Rect r = rt->WorldRect();
    clip = clip ? Intersection(*clip, r) : r;
  }
  return clip;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr || !rt->ContainsWorldPoint(screenPoint)) return false;
  // Tests each mask's own rectangle rather than ClipRect, whose upright bounds would be too large
  // for a rotated mask.
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    const auto* mask = t->gameObject()->GetComponent<Mask>();
    const auto* mrt = AsRect(t);
    if (mask != nullptr && mask->enabled() && mrt != nullptr && !mrt->ContainsWorldPoint(screenPoint))
      return false;
  }
  return true;
}

}  // namespace engine
