/*
 * Builds each tween from a getter and a setter that capture the raw target pointer. Both write
 * color.a, so a Fade and a Recolor running together on one sprite compete for it.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {

Tween Fade(SpriteRenderer* target, float endAlpha, float duration) {
  return Tweens::To(
      target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, endAlpha,
      duration);
}

Tween Recolor(SpriteRenderer* target, Color endColor, float duration) {
  return Tweens::To(
      target, [target] { return target->color; }, [target](Color c) { target->color = c; }, endColor,
      duration);
}

}  // namespace engine
