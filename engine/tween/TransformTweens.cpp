#include "engine/tween/TransformTweens.h"

#include <variant>

#include "engine/core/Transform.h"
#include "engine/tween/AxisTween.h"

namespace engine {
namespace {

// The setters capture the raw transform: the tween dies with it, so they never outlive it.

// The three vectors a transform tweens, each read and written whole.
constexpr auto World = [](const Transform* t) { return t->position(); };
constexpr auto SetWorld = [](Transform* t, Vector3 v) { t->SetPosition(v); };
constexpr auto Local = [](const Transform* t) { return t->localPosition(); };
constexpr auto SetLocal = [](Transform* t, Vector3 v) { t->SetLocalPosition(v); };
constexpr auto LocalScaleOf = [](const Transform* t) { return t->localScale(); };
constexpr auto SetScale = [](Transform* t, Vector3 v) { t->SetLocalScale(v); };

template <class Get, class Set>
Tween Whole(Transform* t, Get get, Set set, Vector3 endValue, float duration) {
  return Tweens::To(
      t, [t, get] { return get(t); }, [t, set](Vector3 v) { set(t, v); }, endValue, duration);
}

// One axis of the vector; the others stay as they are at each step.
template <float Vector3::*axis, class Get, class Set>
Tween OneAxis(Transform* t, Get get, Set set, float endValue, float duration) {
  return AxisTween<axis>(
      t, [t, get] { return get(t); }, [t, set](Vector3 v) { set(t, v); }, endValue, duration);
}

}  // namespace

Tween Move(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, World, SetWorld, endValue, duration);
}

Tween MoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, World, SetWorld, endValue, duration);
}

Tween MoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, World, SetWorld, endValue, duration);
}

Tween LocalMove(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, Local, SetLocal, endValue, duration);
}

Tween LocalMoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, Local, SetLocal, endValue, duration);
}

Tween LocalMoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, Local, SetLocal, endValue, duration);
}

Tween Scale(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, LocalScaleOf, SetScale, endValue, duration);
}

Tween Scale(Transform* t, float endValue, float duration) {
  return Scale(t, Vector3{endValue, endValue, endValue}, duration);
}

Tween ScaleX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, LocalScaleOf, SetScale, endValue, duration);
}

Tween ScaleY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, LocalScaleOf, SetScale, endValue, duration);
}

Tween Rotate(Transform* t, float endDegrees, float duration) {
  return Tweens::To(
      t, [t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); }, endDegrees, duration);
}

namespace {

Tween& Eased(Tween& tween, const ArcEase& ease) {
  std::visit([&tween](const auto& e) { tween.SetEase(e); }, ease);
  return tween;
}

// The three moves of an arc on one sequence, each axis read and written as get and set do.
template <class Get, class Set>
Sequence Arc(Transform* t, Get get, Set set, Vector3 target, float rise, float duration,
             const ArcEases& eases) {
  if (t == nullptr) return {};
  const float top = get(t).y + rise;
  Tween x = OneAxis<&Vector3::x>(t, get, set, target.x, duration);
  Tween up = OneAxis<&Vector3::y>(t, get, set, top, 0.4F * duration);
  Tween down = OneAxis<&Vector3::y>(t, get, set, target.y, 0.6F * duration);
  return Sequence(t)
      .Insert(0, Eased(x, eases.x))
      .Insert(0, Eased(up, eases.rise))
      .Insert(0.4F * duration, Eased(down, eases.fall));
}

}  // namespace

Sequence ArcFlight(Transform* t, Vector3 target, float rise, float duration, const ArcEases& eases) {
  return Arc(t, World, SetWorld, target, rise, duration, eases);
}

Sequence LocalArcFlight(Transform* t, Vector3 localTarget, float rise, float duration,
                        const ArcEases& eases) {
  return Arc(t, Local, SetLocal, localTarget, rise, duration, eases);
}

}  // namespace engine
