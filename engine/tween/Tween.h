#pragma once
// Tween: a handle to one running tween or delayed call, and Tweens, the facade that starts them.
//
// Every tween and delayed call belongs to an owner (a GameObject or a Component), which is required:
// a null owner throws std::invalid_argument. It runs only while its owner lives: once Destroy is called
// on the owner (or on its object) it is dropped without completing, and replacing the scene drops
// every tween, so no setter or callback ever reaches a destroyed object. The owner should be the object
// the setter and the callbacks touch. Values change in the frame's service step, after Update.
//
// Timing: a tween keeps the seconds it has run (game seconds, or real seconds with SetUpdate(true)).
// It starts once they reach its delay: then it reads its start value through the getter. It completes
// on the frame where they reach delay + loops x duration, sets its exact final value, calls OnUpdate,
// and then OnComplete once. Loops keep the leftover time of the frame, so they never drift.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
struct TweenCore;
struct TweenAccess;
}  // namespace detail

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops alternate forwards and backwards
};

// Cheap to copy. An empty handle, or one whose tween has ended (completed, killed, owner destroyed,
// scene replaced), ignores every call: setters do nothing, IsActive() is false, Duration() and
// Elapsed() are 0. The chainable setters are meant for the moment the tween is made.
class Tween {
 public:
  Tween() = default;

  // Seconds to wait before starting (the start value is read after the wait).
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // An authored curve as the easing: progress = curve.Evaluate(normalised time). The curve is copied.
  Tween& SetEase(const AnimationCurve& curve);
  // count: total number of loops (2 with Yoyo goes there and back); -1 loops forever; 0 counts as 1.
  // A Yoyo tween with an even count ends at its start value.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs in real time, unaffected by Time::timeScale. Default false: game time.
  Tween& SetUpdate(bool realTime);
  // Runs once, after the final value is set, when the tween completes (also by Kill(true)). By then
  // the tween has ended: its handle is inactive and it no longer counts for IsTweening.
  Tween& OnComplete(std::function<void()> callback);
  // Runs every frame after the value is set, from the start (after the delay) to the completion.
  Tween& OnUpdate(std::function<void()> callback);

  // Ends the tween now. complete = true sets the final value and runs OnComplete (an endless tween
  // completes at the end of the loop it plays); false leaves the value where it is, with no callback.
  // Safe inside any callback, the tween's own included.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  // Seconds of one loop, delay excluded.
  [[nodiscard]] float Duration() const;
  // Seconds into the loop being played: 0 during the delay, then up to Duration(). So
  // Duration() - Elapsed() is the time left of a one-loop tween (or of a delayed call).
  [[nodiscard]] float Elapsed() const;
  // Seconds until it completes, its delay and every loop included: 0 for an ended tween, infinite for
  // an endless one.
  [[nodiscard]] float Remaining() const;
  // Running, its delay included (tweens cannot be paused, so the same as IsActive()).
  [[nodiscard]] bool IsPlaying() const;
  // Not yet completed, killed or dropped.
  [[nodiscard]] bool IsActive() const;

 private:
  friend class Tweens;
  friend class Sequence;
  friend struct detail::TweenAccess;
  Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
  // The running tween, or null. Its state stays where it is at least until the manager's next step.
  [[nodiscard]] detail::TweenCore* Live() const;
  // Live, its clock brought up to date: before its timing changes or its time is read.
  [[nodiscard]] detail::TweenCore* Awake() const;
  // The manager's slot of the tween and its generation there (0: an empty handle).
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class Tweens {
 public:
  // Animates a value from what getter returns when the tween starts to endValue over duration seconds,
  // writing each frame through setter. The tween lives while its owner does. Modules build their own
  // tweens on this (a sprite's alpha, a rectangle's width, ...).
  static Tween To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                  float endValue, float duration);
  static Tween To(const Object* owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  Vector3 endValue, float duration);
  static Tween To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                  Color endValue, float duration);

  // A one-shot callback after `seconds` of real time (never slowed or stopped by Time::timeScale).
  // Dropped without running when its owner is destroyed or the scene is replaced. The handle's
  // Duration() is `seconds`, its Elapsed() the real time waited so far.
  static Tween DelayedCall(const Object* owner, float seconds, std::function<void()> callback);

  // Kills every tween and delayed call of owner (in the order they were made); returns how many.
  // The owner of a GameObject's components counts as the object: killing the object's covers theirs.
  static int Kill(const Object* owner, bool complete = false);
  // Whether owner itself has a running tween, its delay included. Delayed calls do not count.
  [[nodiscard]] static bool IsTweening(const Object* owner);
  // Kills every tween and delayed call without completing them; returns how many.
  static int KillAll();
};

}  // namespace engine
