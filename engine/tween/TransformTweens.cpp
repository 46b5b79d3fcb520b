#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>
#include <variant>

#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// The values hold the raw transform: the tween dies with it, so they never outlive it. They only
// read and write the placement, which runs no other code.

// The three vectors a transform tweens, each read and written whole.
struct WorldPlace {
  static Vector3 Get(const Transform* t) { return t->position(); }
  static void Set(Transform* t, Vector3 v) { t->SetPosition(v); }
};
struct LocalPlace {
  static Vector3 Get(const Transform* t) { return t->localPosition(); }
  static void Set(Transform* t, Vector3 v) { t->SetLocalPosition(v); }
};
struct LocalScale {
  static Vector3 Get(const Transform* t) { return t->localScale(); }
  static void Set(Transform* t, Vector3 v) { t->SetLocalScale(v); }
};

template <class Place>
class WholeValue final : public detail::TweenValue {
 public:
  WholeValue(Transform* t, Vector3 end) : t_(t), end_(end) {}
  void Start() override { start_ = Place::Get(t_); }
  void Apply(float progress) override { Place::Set(t_, detail::LerpValue(start_, end_, progress)); }
  void SetEnd(bool atEnd) override { Place::Set(t_, atEnd ? end_ : start_); }

 private:
  Transform* t_;
  Vector3 start_{};
  Vector3 end_;
};

// One axis of the vector; the others stay as they are at each step.
template <class Place, float Vector3::*axis>
class AxisValue final : public detail::TweenValue {
 public:
  AxisValue(Transform* t, float end) : t_(t), end_(end) {}
  void Start() override { start_ = Place::Get(t_).*axis; }
  void Apply(float progress) override { Write(detail::LerpValue(start_, end_, progress)); }
  void SetEnd(bool atEnd) override { Write(atEnd ? end_ : start_); }

 private:
  void Write(float value) {
    Vector3 v = Place::Get(t_);
    v.*axis = value;
    Place::Set(t_, v);
  }
  Transform* t_;
  float start_ = 0;
  float end_;
};

class RotationValue final : public detail::TweenValue {
 public:
  RotationValue(Transform* t, float end) : t_(t), end_(end) {}
  void Start() override { start_ = t_->rotation(); }
  void Apply(float progress) override { t_->SetRotation(detail::LerpValue(start_, end_, progress)); }
  void SetEnd(bool atEnd) override { t_->SetRotation(atEnd ? end_ : start_); }

 private:
  Transform* t_;
  float start_ = 0;
  float end_;
};

template <class Value, class... Args>
Tween Quiet(Transform* t, float duration, Args&&... args) {
  return detail::StartTween<Value>(t, "Tweens::To", duration, true, kDefaultEase, t,
                                   std::forward<Args>(args)...);
}

// A flight's or a paired move's tween runs linearly from 0 to 1: its value eases each axis itself.
template <class Value, class... Args>
Tween QuietLinear(Transform* t, float duration, Args&&... args) {
  return detail::StartTween<Value>(t, "Tweens::To", duration, true, Ease::Linear, t,
                                   std::forward<Args>(args)...);
}

template <class Place>
Tween Whole(Transform* t, Vector3 endValue, float duration) {
  return Quiet<WholeValue<Place>>(t, duration, endValue);
}

template <float Vector3::*axis, class Place>
Tween OneAxis(Transform* t, float endValue, float duration) {
  return Quiet<AxisValue<Place, axis>>(t, duration, endValue);
}

}  // namespace

Tween Move(Transform* t, Vector3 endValue, float duration) {
  return Whole<WorldPlace>(t, endValue, duration);
}

Tween MoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x, WorldPlace>(t, endValue, duration);
}

Tween MoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y, WorldPlace>(t, endValue, duration);
}

Tween LocalMove(Transform* t, Vector3 endValue, float duration) {
  return Whole<LocalPlace>(t, endValue, duration);
}

Tween LocalMoveX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x, LocalPlace>(t, endValue, duration);
}

Tween LocalMoveY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y, LocalPlace>(t, endValue, duration);
}

Tween Scale(Transform* t, Vector3 endValue, float duration) {
  return Whole<LocalScale>(t, endValue, duration);
}

Tween Scale(Transform* t, float endValue, float duration) {
  return Scale(t, Vector3{endValue, endValue, endValue}, duration);
}

Tween ScaleX(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::x, LocalScale>(t, endValue, duration);
}

Tween ScaleY(Transform* t, float endValue, float duration) {
  return OneAxis<&Vector3::y, LocalScale>(t, endValue, duration);
}

Tween Rotate(Transform* t, float endDegrees, float duration) {
  return Quiet<RotationValue>(t, duration, endDegrees);
}

namespace {

// An easing of a flight, told apart once when the flight is made: an authored curve or a named ease.
class AxisEase {
 public:
  explicit AxisEase(ArcEase&& ease)
      : ease_(std::move(ease)),
        curve_(std::get_if<AnimationCurve>(&ease_)),
        named_(curve_ != nullptr ? Ease::Linear : std::get<Ease>(ease_)) {}
  AxisEase(const AxisEase&) = delete;
  AxisEase& operator=(const AxisEase&) = delete;
  ~AxisEase() = default;
  float operator()(float t) const {
    return curve_ != nullptr ? curve_->Evaluate(t) : detail::EaseAt(named_, t);
  }

 private:
  ArcEase ease_;
  const AnimationCurve* curve_;  // in ease_, or null
  Ease named_;
};

// The whole arc as one tween of its linear progress (0 to 1), so that each frame reads and writes the
// transform once for both axes. x eases over the whole time; y rises, then falls from the top.
template <class Place>
class ArcValue final : public detail::TweenValue {
 public:
  ArcValue(Transform* t, Vector3 target, float rise, float duration, ArcEases&& eases)
      : t_(t),
        target_(target),
        top_(Place::Get(t).y + rise),
        duration_(duration),
        riseTime_(0.4F * duration),
        fallTime_(0.6F * duration),
        easeX_(std::move(eases.x)),
        easeRise_(std::move(eases.rise)),
        easeFall_(std::move(eases.fall)) {}
  void Start() override { start_ = Place::Get(t_); }
  // The tween runs from 0 to 1.
  void Apply(float progress) override { Write(detail::LerpValue(0.0F, 1.0F, progress)); }
  void SetEnd(bool atEnd) override { Write(atEnd ? 1.0F : 0.0F); }

 private:
  void Write(float progress) {
    Vector3 v = Place::Get(t_);
    if (progress >= 1) {
      v.x = target_.x;
      v.y = target_.y;
    } else {
      v.x = detail::LerpValue(start_.x, target_.x, easeX_(progress));
      const double played = static_cast<double>(progress) * duration_;
      if (riseTime_ > 0 && played + detail::kTimeEpsilon < riseTime_) {
        const auto up = static_cast<float>(played / riseTime_);
        v.y = detail::LerpValue(start_.y, top_, easeRise_(up));
      } else {
        double fell = played - riseTime_;
        if (fell < 0) fell = 0;
        const auto down = fallTime_ > 0 ? static_cast<float>(fell / fallTime_) : 1.0F;
        v.y = detail::LerpValue(top_, target_.y, easeFall_(down));
      }
    }
    Place::Set(t_, v);
  }
  Transform* t_;
  Vector3 target_;
  float top_;        // the height the rise ends at (the fall starts there)
  double duration_;  // seconds of the whole flight
  float riseTime_;   // seconds of the rise; the fall takes the rest
  float fallTime_;
  AxisEase easeX_;
  AxisEase easeRise_;
  AxisEase easeFall_;
  Vector3 start_;  // where the flight began, read when the tween starts
};

// x and y of the world position, each to its target by its own easing of the linear progress.
class PairValue final : public detail::TweenValue {
 public:
  PairValue(Transform* t, Vector3 target, ArcEase&& easeX, ArcEase&& easeY)
      : t_(t), target_(target), easeX_(std::move(easeX)), easeY_(std::move(easeY)) {}
  void Start() override { start_ = WorldPlace::Get(t_); }
  // The tween runs from 0 to 1.
  void Apply(float progress) override {
    const float p = detail::LerpValue(0.0F, 1.0F, progress);
    Write(detail::LerpValue(start_.x, target_.x, easeX_(p)),
          detail::LerpValue(start_.y, target_.y, easeY_(p)));
  }
  void SetEnd(bool atEnd) override {
    if (atEnd)
      Write(target_.x, target_.y);
    else
      Write(start_.x, start_.y);
  }

 private:
  void Write(float x, float y) {
    Vector3 v = WorldPlace::Get(t_);
    v.x = x;
    v.y = y;
    WorldPlace::Set(t_, v);
  }
  Transform* t_;
  Vector3 target_;
  AxisEase easeX_;
  AxisEase easeY_;
  Vector3 start_;  // read when the tween starts
};

// Each flight keeps its value in its slot, with no allocation of its own.
static_assert(sizeof(ArcValue<WorldPlace>) <= detail::kValueRoom && sizeof(PairValue) <= detail::kValueRoom);

template <class Place>
Sequence Arc(Transform* t, Vector3 target, float rise, float duration, ArcEases&& eases) {
  if (t == nullptr) return {};
  Tween flight = QuietLinear<ArcValue<Place>>(t, duration, target, rise, duration, std::move(eases));
  return Sequence(t).Insert(0, flight);
}

}  // namespace

Sequence ArcFlight(Transform* t, Vector3 target, float rise, float duration, ArcEases eases) {
  return Arc<WorldPlace>(t, target, rise, duration, std::move(eases));
}

Sequence LocalArcFlight(Transform* t, Vector3 localTarget, float rise, float duration, ArcEases eases) {
  return Arc<LocalPlace>(t, localTarget, rise, duration, std::move(eases));
}

Sequence MoveXY(Transform* t, Vector3 target, float duration, ArcEase easeX, ArcEase easeY) {
  Tween move = QuietLinear<PairValue>(t, duration, target, std::move(easeX), std::move(easeY));
  return Sequence(t).Insert(0, move);
}

}  // namespace engine
