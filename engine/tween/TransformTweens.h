#pragma once
// Tweens of a Transform's placement. Each is owned by the transform (destroying its object kills it),
// reads its start value when it starts, and leaves the other axes free for other tweens (a move in x
// and a move in y may run together). A null transform gives an empty handle.
#include <variant>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World position.
Tween Move(Transform* transform, Vector3 endValue, float duration);
Tween MoveX(Transform* transform, float endValue, float duration);
Tween MoveY(Transform* transform, float endValue, float duration);
// Local position.
Tween LocalMove(Transform* transform, Vector3 endValue, float duration);
Tween LocalMoveX(Transform* transform, float endValue, float duration);
Tween LocalMoveY(Transform* transform, float endValue, float duration);
// Local scale; the float form scales all three axes alike.
Tween Scale(Transform* transform, Vector3 endValue, float duration);
Tween Scale(Transform* transform, float endValue, float duration);
Tween ScaleX(Transform* transform, float endValue, float duration);
Tween ScaleY(Transform* transform, float endValue, float duration);
// World rotation around z, in degrees (no wrapping: 0 to 360 turns a full circle).
Tween Rotate(Transform* transform, float endDegrees, float duration);

// A thrown object's flight: world x to the target's x over the whole time, while world y rises by
// `rise` in the first 0.4 of the time and falls to the target's y in the rest (the fall starts from
// where the rise ended). One sequence owned by the transform; its OnComplete is the landing.
// Each move eases by a named ease or by an authored curve.
using ArcEase = std::variant<Ease, AnimationCurve>;
struct ArcEases {
  ArcEase x = Ease::Linear;
  ArcEase rise = Ease::OutQuad;
  ArcEase fall = Ease::InQuad;
};
Sequence ArcFlight(Transform* transform, Vector3 target, float rise, float duration, ArcEases eases = {});
// The same flight in the parent's space (local x and y), for an object that moves with its parent.
Sequence LocalArcFlight(Transform* transform, Vector3 localTarget, float rise, float duration,
                        ArcEases eases = {});

// A world move in x and y together, each axis eased on its own, as a MoveX and a MoveY of the same
// duration move it (z stays as it is), in one tween that reads and writes the transform once a frame.
// One sequence owned by the transform; its OnComplete is the arrival.
Sequence MoveXY(Transform* transform, Vector3 target, float duration, ArcEase easeX, ArcEase easeY);

}  // namespace engine
