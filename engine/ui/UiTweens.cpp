/*
 * Builds tweens for interface components from a getter, a setter, an end value and a duration. The
 * component comes first in each call as the tween's owner, and the getter and setter reach the
 * value through it. Whole values go through Tweens::To, while a single axis of a vector goes
 * through AxisTween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/AxisTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The tweens are owned by the component they write to and die with it, so the getters and setters
// may hold it by plain pointer.

Tween Fade(Graphic* g, float endAlpha, float duration) {
  // Reads and writes the alpha alone, so a change made to the other channels during the fade is
  // kept.
  return Tweens::To(
      g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
}

Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Tweens::To(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration);
}

Tween Recolor(Graphic* g, Color endValue, float duration) {
  return Tweens::To(
      g, [g] { return g->color; }, [g](Color c) { g->color = c; }, endValue, duration);
}

Tween AnchorPos(RectTransform* r, Vector2 endValue, float duration) {
  // The tween runs on a Vector3: the position is widened when read, and xy() drops the third
  // component when it is written back.
  return Tweens::To(
      r, [r] { return Vector3(r->anchoredPosition()); }, [r](Vector3 v) { r->SetAnchoredPosition(v.xy()); },
      Vector3(endValue), duration);
}

Tween AnchorPosX(RectTransform* r, float endValue, float duration) {
  // The member pointer picks the axis; the getter and setter still pass the whole vector.
  return AxisTween<&Vector2::x>(
      r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, endValue,
      duration);
}

Tween AnchorPosY(RectTransform* r, float endValue, float duration) {
  return AxisTween<&Vector2::y>(
      r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, endValue,
      duration);
}

Tween SizeDelta(RectTransform* r, Vector2 endValue, float duration) {
  return Tweens::To(
      r, [r] { return Vector3(r->sizeDelta()); }, [r](Vector3 v) { r->SetSizeDelta(v.xy()); },
      Vector3(endValue), duration);
}

Tween SizeDeltaX(RectTransform* r, float endValue, float duration) {
  return AxisTween<&Vector2::x>(
      r, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, endValue, duration);
}

Tween FillAmount(Image* image, float endValue, float duration) {
  return Tweens::To(
      image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, endValue,
      duration);
}

}  // namespace engine
