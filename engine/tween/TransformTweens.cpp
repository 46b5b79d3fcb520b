#include "engine/tween/TransformTweens.h"

#include <memory>
#include <variant>

#include "engine/core/Transform.h"
#include "engine/tween/AxisTween.h"
#include "engine/tween/TweenCore.h"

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

float EaseOf(const ArcEase& ease, float t) {
  if (const auto* curve = std::get_if<AnimationCurve>(&ease)) return curve->Evaluate(t);
  return Evaluate(std::get<Ease>(ease), t);
}

// One flight, kept by the single tween that moves it.
struct ArcPath {
  Vector3 target;
  float top = 0;        // the height the rise ends at (the fall starts there)
  double duration = 0;  // seconds of the whole flight
  float riseTime = 0;   // seconds of the rise; the fall takes the rest
  float fallTime = 0;
  ArcEases eases;
  Vector3 start;  // where the flight began, read when the tween starts
};

// The whole arc as one tween of its linear progress (0 to 1), so that each frame reads and writes the
// transform once for both axes. x eases over the whole time; y rises, then falls from the top.
template <class Get, class Set>
Sequence Arc(Transform* t, Get get, Set set, Vector3 target, float rise, float duration,
             const ArcEases& eases) {
  if (t == nullptr) return {};
  auto path = std::make_shared<ArcPath>();
  path->target = target;
  path->top = get(t).y + rise;
  path->duration = duration;
  path->riseTime = 0.4F * duration;
  path->fallTime = 0.6F * duration;
  path->eases = eases;
  Tween flight = Tweens::To(
      t,
      [t, get, path] {
        path->start = get(t);
        return 0.0F;
      },
      [t, get, set, path](float progress) {
        const ArcPath& a = *path;
        Vector3 v = get(t);
        if (progress >= 1) {
          v.x = a.target.x;
          v.y = a.target.y;
        } else {
          v.x = detail::LerpValue(a.start.x, a.target.x, EaseOf(a.eases.x, progress));
          const double played = static_cast<double>(progress) * a.duration;
          if (a.riseTime > 0 && played + detail::kTimeEpsilon < a.riseTime) {
            const auto up = static_cast<float>(played / a.riseTime);
            v.y = detail::LerpValue(a.start.y, a.top, EaseOf(a.eases.rise, up));
          } else {
            double fell = played - a.riseTime;
            if (fell < 0) fell = 0;
            const auto down = a.fallTime > 0 ? static_cast<float>(fell / a.fallTime) : 1.0F;
            v.y = detail::LerpValue(a.top, a.target.y, EaseOf(a.eases.fall, down));
          }
        }
        set(t, v);
      },
      1.0F, duration);
  flight.SetEase(Ease::Linear);
  return Sequence(t).Insert(0, flight);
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
