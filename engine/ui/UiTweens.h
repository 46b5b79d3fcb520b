#pragma once
// Tweens of interface state. Each is owned by the component it changes (destroying it kills the
// tween), reads its start value when it starts, and leaves the other axes or channels free. A null
// target is a programming error: std::invalid_argument.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Alpha of the graphic's colour (the other channels stay free).
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup* group, float endAlpha, float duration);
// The whole colour, alpha included.
Tween Recolor(Graphic* graphic, Color endValue, float duration);
Tween AnchorPos(RectTransform* rect, Vector2 endValue, float duration);
Tween AnchorPosX(RectTransform* rect, float endValue, float duration);
Tween AnchorPosY(RectTransform* rect, float endValue, float duration);
Tween SizeDelta(RectTransform* rect, Vector2 endValue, float duration);
// The rectangle's sizeDelta.x (its width when its anchors do not stretch), as progress bars use.
Tween SizeDeltaX(RectTransform* rect, float endValue, float duration);
Tween FillAmount(Image* image, float endValue, float duration);

}  // namespace engine
