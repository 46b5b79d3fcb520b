#include "engine/tween/TransformTweens.h"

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
constexpr auto Scale = [](const Transform* t) { return t->localScale(); };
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

Tween DOMove(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, World, SetWorld, endValue, duration);
}

Tween DOMoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, World, SetWorld, endValue, duration);
}

Tween DOMoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, World, SetWorld, endValue, duration);
}

Tween DOLocalMove(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, Local, SetLocal, endValue, duration);
}

Tween DOLocalMoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, Local, SetLocal, endValue, duration);
}

Tween DOLocalMoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, Local, SetLocal, endValue, duration);
}

Tween DOScale(Transform* t, Vector3 endValue, float duration) {
  return Whole(t, Scale, SetScale, endValue, duration);
}

Tween DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3{endValue, endValue, endValue}, duration);
}

Tween DOScaleX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x>(t, Scale, SetScale, endValue, duration);
}

Tween DOScaleY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y>(t, Scale, SetScale, endValue, duration);
}

Tween DORotate(Transform* t, float endDegrees, float duration) {
  return Tweens::To(
      t, [t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); }, endDegrees, duration);
}

Sequence ArcFlight(Transform* t, Vector3 target, float rise, float duration, ArcEases eases) {
  if (t == nullptr) return {};
  const float top = t->position().y + rise;
  return Sequence(t)
      .Insert(0, DOMoveX(t, target.x, duration).SetEase(eases.x))
      .Insert(0, DOMoveY(t, top, 0.4F * duration).SetEase(eases.rise))
      .Insert(0.4F * duration, DOMoveY(t, target.y, 0.6F * duration).SetEase(eases.fall));
}

}  // namespace engine
