#pragma once
// Tweens of a Transform's placement. Each is owned by the transform (destroying its object kills it),
// reads its start value when it starts, and leaves the other axes free for other tweens (a move in x
// and a move in y may run together). A null transform gives an empty handle.
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World position.
Tween DOMove(Transform* transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform* transform, float endValue, float duration);
Tween DOMoveY(Transform* transform, float endValue, float duration);
// Local position.
Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration);
// Local scale; the float form scales all three axes alike.
Tween DOScale(Transform* transform, Vector3 endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
Tween DOScaleX(Transform* transform, float endValue, float duration);
Tween DOScaleY(Transform* transform, float endValue, float duration);
// World rotation around z, in degrees (no wrapping: 0 to 360 turns a full circle).
Tween DORotate(Transform* transform, float endDegrees, float duration);

// A thrown object's flight: world x to the target's x over the whole time, while world y rises by
// `rise` in the first 0.4 of the time and falls to the target's y in the rest (the fall starts from
// where the rise ended). One sequence owned by the transform; its OnComplete is the landing.
struct ArcEases {
  Ease x = Ease::Linear;
  Ease rise = Ease::OutQuad;
  Ease fall = Ease::InQuad;
};
Sequence ArcFlight(Transform* transform, Vector3 target, float rise, float duration, ArcEases eases = {});

}  // namespace engine
