#pragma once
// Tweens of drawn things. Each tween is owned by the component it writes, so it ends with it; a null
// target is a programming error: std::invalid_argument.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

// The sprite's alpha from its current value to endAlpha.
Tween Fade(SpriteRenderer* target, float endAlpha, float duration);
// The sprite's whole colour (alpha included) from its current value to endColor.
Tween Recolor(SpriteRenderer* target, Color endColor, float duration);

}  // namespace engine
