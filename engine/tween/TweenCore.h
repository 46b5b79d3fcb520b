#pragma once
// The state of one tween, kept in the manager's slots and watched by the handles through its slot and
// generation. Internal to the tween module.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/OwnerLink.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

// Frame times are floats; a boundary reached within this many seconds counts as reached, so that
// sums of float frame steps land on the frame where they should.
inline constexpr double kTimeEpsilon = 1e-6;

// The animated value: reads its start, writes eased values, writes its exact ends.
class TweenValue {
 public:
  TweenValue() = default;
  TweenValue(const TweenValue&) = delete;
  TweenValue& operator=(const TweenValue&) = delete;
  virtual ~TweenValue() = default;
  virtual void Start() = 0;
  virtual void Apply(float progress) = 0;  // 0: start value, 1: end value (may overshoot)
  virtual void SetEnd(bool atEnd) = 0;     // exactly the end value (true) or the start value
};

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class TypedValue final : public TweenValue {
 public:
  TypedValue(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  void Start() override { start_ = getter_ ? getter_() : end_; }
  void Apply(float progress) override {
    if (setter_) setter_(LerpValue(start_, end_, progress));
  }
  void SetEnd(bool atEnd) override {
    if (setter_) setter_(atEnd ? end_ : start_);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

struct SequenceState;
// A member of a sequence has completed (defined with the sequence).
void MemberDone(SequenceState& sequence);

// What a tween keeps besides its value and callbacks: its settings and its clock, all plain, so that a
// slot taken again sets them back in one go.
struct TweenTimes {
  // The value's reads and writes run only the engine's own code (a transform's placement): they can
  // end neither the tween nor its owner, so no owner check is needed after them.
  bool quietValue = false;

  // Set through SetTiming, which keeps span and endsAt with them.
  float duration = 0;
  int loops = 1;  // -1: endless
  // Seconds of every loop together, played after the delay: infinite when endless.
  double span = 0;
  // Seconds played after which it completes: its span, or at once (minus infinity) without a duration.
  double endsAt = 0;
  // One loop of a finite duration: the time into the loop is the time played.
  bool oneLoop = true;
  float delay = 0;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;

  double time = 0;  // seconds run since it was made, delay included (while parked: see below)
  // Parked: waiting out its delay, or a delayed call waiting for its end, with nothing to do each
  // frame, so that the manager's step passes it by until wakeAt on the manager's clock (game or real
  // seconds, as it ticks). Its time is then parkTime plus what that clock has run since parkClock.
  bool parked = false;
  double wakeAt = 0;
  double parkTime = 0;
  double parkClock = 0;
  bool started = false;
  bool finishing = false;  // setting its final value and running its last callbacks
  bool alive = true;
  unsigned long long order = 0;  // creation order, for the owner's kill order
  std::size_t slot = 0;          // index in the owner's list of the manager's index
  std::uint32_t ownerEntry = 0;  // that list's entry in the manager
};

// Room kept in each slot for a tween's value: enough for every value the engine makes (a flight's is the
// largest); a larger one is kept on the heap.
inline constexpr std::size_t kValueRoom = 208;

struct TweenCore : TweenTimes {
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  ~TweenCore() { DropValue(); }

  OwnerLink owner;              // checked before every step
  TweenValue* value = nullptr;  // null for a delayed call; kept in the slot's room or on the heap
  std::shared_ptr<const AnimationCurve> curve;  // replaces ease when set
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  // Told after onComplete when the tween completes: the sequence it is a member of, counting down.
  std::shared_ptr<SequenceState> sequence;
  // Where the manager keeps it, and which of the tweens kept there in turn it is: a handle matches
  // both, so that one to a tween long gone never reaches the tween made in its place.
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  template <class V, class... Args>
  void MakeValue(Args&&... args) {
    DropValue();
    if constexpr (sizeof(V) <= kValueRoom && alignof(V) <= alignof(std::max_align_t)) {
      value = std::construct_at(reinterpret_cast<V*>(room_), std::forward<Args>(args)...);
    } else {
      held_ = std::make_unique<V>(std::forward<Args>(args)...);
      value = held_.get();
    }
  }
  // Lets go of its value and callbacks and sets everything else back, for the slot's next tween.
  void Clear() {
    DropValue();
    owner = OwnerLink();
    curve.reset();
    onComplete = nullptr;
    onUpdate = nullptr;
    sequence.reset();
    static_cast<TweenTimes&>(*this) = TweenTimes{};
  }

  void SetTiming(float seconds, int count) {
    duration = seconds;
    loops = count;
    span = count < 0 ? HUGE_VAL : static_cast<double>(count) * seconds;
    endsAt = seconds <= 0 ? -HUGE_VAL : span;
    oneLoop = count == 1 && std::isfinite(seconds);
  }
  [[nodiscard]] bool OwnerGone() const { return !owner.Lives(); }
  [[nodiscard]] bool IsDelayedCall() const { return value == nullptr; }
  [[nodiscard]] bool Running() const { return alive && !OwnerGone(); }
  // Seconds until it completes (infinite when endless), from its own clock.
  [[nodiscard]] double Left() const {
    if (loops < 0) return HUGE_VAL;
    const double left = delay + static_cast<double>(loops) * duration - time;
    return left > 0 ? left : 0;
  }
  // Index of the loop being played (0 based) after `played` seconds past the delay.
  [[nodiscard]] long long LoopIndex(double played) const {
    if (duration <= 0 || played <= 0) return 0;
    return static_cast<long long>(std::floor((played + kTimeEpsilon) / duration));
  }

 private:
  void DropValue() {
    if (value != nullptr && held_ == nullptr) std::destroy_at(value);
    held_.reset();
    value = nullptr;
  }
  std::unique_ptr<TweenValue> held_;  // a value too large for the room
  alignas(std::max_align_t) std::byte room_[kValueRoom];
};

}  // namespace engine::detail

namespace engine {

inline detail::TweenCore* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  detail::TweenCore* core = slots_[index].get();
  return core->generation == generation ? core : nullptr;
}

}  // namespace engine

namespace engine::detail {

// A handle made by the tween module's own builders.
struct TweenAccess {
  static Tween Handle(const TweenCore& core) { return Tween(core.index, core.generation); }
  // The tween's state, ended or not, while the manager keeps it; null once its slot was let go.
  static TweenCore* Core(const Tween& tween);
};

// A new tween (or, without a value, a delayed call) over `duration` seconds, owned by `owner`, taken
// in the manager's slots; `what` names the builder for the error a null owner throws, before anything
// is taken.
TweenCore& NewCore(const Object* owner, std::string_view what, float duration, bool delayedCall);

// A new tween of a value V made of args, over `duration` seconds, owned by `owner`, eased by `ease`.
template <class V, class... Args>
Tween StartTween(const Object* owner, std::string_view what, float duration, bool quiet, Ease ease,
                 Args&&... args) {
  TweenCore& core = NewCore(owner, what, duration, false);
  core.MakeValue<V>(std::forward<Args>(args)...);
  core.quietValue = quiet;
  core.ease = ease;
  return TweenAccess::Handle(core);
}

}  // namespace engine::detail
