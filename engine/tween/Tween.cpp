/*
 * Turns handle calls into operations on tween state that the manager stores, and starts value
 * tweens and delayed calls. A handle holds only a slot index and a generation, so each call looks
 * the state up again and does nothing, or returns zero or false, when no running tween is found.
 * Calls that depend on the tween's clock go through Awake, which wakes the state first; the others
 * use Live. New tweens get their owner link and timing in NewCore, and chained setters then adjust
 * them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using detail::TweenCore;

template <class T>
Tween ValueTween(const Object* owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                 float duration) {
  return detail::StartTween<detail::TypedValue<T>>(owner, "Tweens::To", duration, false, kDefaultEase,
                                                   std::move(getter), std::move(setter), endValue);
}

}  // namespace

namespace detail {

// The link is built before a slot is requested, so an exception from it leaves no tween behind. A
// negative or NaN duration becomes 0, and the tween begins with one loop.
TweenCore& NewCore(const Object* owner, std::string_view what, float duration, bool delayedCall) {
  OwnerLink link(owner, what);
  TweenCore& core = TweenManager::Instance().Add(std::move(link), delayedCall);
  core.SetTiming(duration > 0 ? duration : 0, 1);
  return core;
}

// Unlike Live, this does not check Running, so callers such as Sequence must test the state
// themselves.
TweenCore* TweenAccess::Core(const Tween& tween) {
  return TweenManager::Instance().Find(tween.index_, tween.generation_);
}

}  // namespace detail

TweenCore* Tween::Live() const {
  TweenCore* core = TweenManager::Instance().Find(index_, generation_);
  return core != nullptr && core->Running() ? core : nullptr;
}

TweenCore* Tween::Awake() const {
  TweenCore* core = Live();
  if (core != nullptr) TweenManager::Instance().Wake(*core);
  return core;
}

// A negative or NaN delay becomes 0.
Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Awake()) c->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Live()) {
    c->ease = ease;
    // Dropping the curve leaves the named ease as the only easing set.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (auto* c = Live()) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* c = Awake()) {
    // Any negative count is stored as -1, so -3 also means endless, and 0 becomes 1.
    c->SetTiming(c->duration, count < 0 ? -1 : (count == 0 ? 1 : count));
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (auto* c = Awake()) c->realTime = realTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // A later call replaces the earlier callback.
  if (auto* c = Live()) c->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* c = Awake()) c->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  // The manager keeps the tween's state where it is while its callbacks run.
  if (auto* c = Live()) TweenManager::Instance().Kill(*c, complete);
}

float Tween::Duration() const {
  auto* c = Live();
  return c ? c->duration : 0;
}

float Tween::Elapsed() const {
  auto* c = Awake();
  if (!c || !c->started || c->duration <= 0) return 0;
  const double played = c->time - c->delay;
  if (played <= 0) return 0;
  const double total = static_cast<double>(c->loops) * c->duration;
  // With delay 0.5, duration 2 and 3 loops, a clock at 6.5 gives played 6, equal to total, so the
  // result is 2 rather than the 0 of a fresh loop. At clock 5, played is 4.5, and loop index 2
  // leaves 0.5.
  if (c->loops > 0 && played >= total) return c->duration;
  const double inLoop = played - static_cast<double>(c->LoopIndex(played)) * c->duration;
  return inLoop > 0 ? static_cast<float>(inLoop) : 0;
}

float Tween::Remaining() const {
  auto* c = Awake();
  return c ? static_cast<float>(c->Left()) : 0;
}

bool Tween::IsPlaying() const { return IsActive(); }

bool Tween::IsActive() const { return Live() != nullptr; }

Tween Tweens::To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration) {
  return ValueTween<float>(owner, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(const Object* owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 endValue, float duration) {
  return ValueTween<Vector3>(owner, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                 Color endValue, float duration) {
  return ValueTween<Color>(owner, std::move(getter), std::move(setter), endValue, duration);
}

// The wait is stored as the duration, not the delay, which leaves the delay free for a Sequence to
// set the call's place on its timeline. A Sequence also overwrites realTime with its own setting.
Tween Tweens::DelayedCall(const Object* owner, float seconds, std::function<void()> callback) {
  TweenCore& core = detail::NewCore(owner, "Tweens::DelayedCall", seconds, true);
  core.realTime = true;
  core.ease = Ease::Linear;
  core.onComplete = std::move(callback);
  return detail::TweenAccess::Handle(core);
}

int Tweens::Kill(const Object* owner, bool complete) {
  return TweenManager::Instance().Kill(owner, complete);
}

bool Tweens::IsTweening(const Object* owner) { return TweenManager::Instance().IsTweening(owner); }

int Tweens::KillAll() { return TweenManager::Instance().KillAll(); }

}  // namespace engine
