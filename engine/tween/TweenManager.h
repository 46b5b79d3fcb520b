#pragma once
// TweenManager: the frame service that owns and advances every tween and delayed call.
// Game code uses the Tweens facade and Tween handles; this is the service behind them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/OwnerLink.h"

namespace engine {

class GameObject;

namespace detail {
struct TweenCore;
}  // namespace detail

class TweenManager final : public FrameService {
 public:
  // The one manager, registered with SceneManager on first use.
  static TweenManager& Instance() {
    static TweenManager manager;  // lists itself with SceneManager as it is made
    return manager;
  }

  // Advances every tween by this frame's game or real seconds, in the order they were made.
  // Tweens made during the step start on the next one.
  void Tick() override;
  void OwnerDestroyed(const Object* owner) override;  // kills the owner's tweens, no completion
  void Clear() override;                              // drops everything (the scene is replaced)

  // A new tween of owner in a free slot, its settings at their defaults; a tween's value is made in it
  // next. It steps from the next tick.
  detail::TweenCore& Add(OwnerLink owner, bool delayedCall);
  // The tween a handle names, ended or not, while its state is kept; null once the slot was let go.
  // Defined with the tween's state (TweenCore.h), for the module's own code.
  [[nodiscard]] inline detail::TweenCore* Find(std::uint32_t index, std::uint32_t generation) const;
  // Ends one tween: complete = true sets its final value and runs its callbacks.
  void Kill(detail::TweenCore& core, bool complete);
  // Kills the tweens of owner and, for a GameObject, of its components, in creation order.
  int Kill(const Object* owner, bool complete);
  // The same for an owner known to be a GameObject.
  int Kill(const GameObject& object, bool complete);
  [[nodiscard]] bool IsTweening(const Object* owner) const;
  // Brings a parked tween's clock up to date and steps it again every frame: before its timing
  // changes, or its time is read.
  void Wake(detail::TweenCore& core);
  int KillAll();
  // Tweens and delayed calls still running.
  [[nodiscard]] std::size_t ActiveCount() const;

 private:
  // The running tweens of one owner, so that work by owner costs what the owner has. The owner keeps
  // the entry's place (one more than its index); the entry stays while the owner lives.
  struct Owned {
    const Object* owner = nullptr;  // null: a free entry
    std::vector<detail::TweenCore*> list;
    int tweens = 0;  // value tweens among them (the rest are delayed calls)
  };
  // The entry of a living owner, or null.
  [[nodiscard]] const Owned* EntryOf(const Object* owner) const;
  // Drops the owner's entry (its tweens must be ended already or be ended by the caller).
  void DropEntry(std::uint32_t entry);
  TweenManager();
  ~TweenManager() override;
  // Lets go of an ended tween's slot for the next tween: its callbacks and value go now.
  void Free(detail::TweenCore& core);
  // Slots are let go only while no step or callback of the manager runs.
  [[nodiscard]] bool Idle() const { return !ticking_ && busy_ == 0; }
  void Step(detail::TweenCore& core, double seconds);
  // Parks a waiting tween whose wait ends `left` seconds from now, when that is worth it.
  void Park(detail::TweenCore& core, double left);
  // Steps it again, its time as of `clock` on its manager clock.
  void Unpark(detail::TweenCore& core, double clock);
  [[nodiscard]] double ClockOf(const detail::TweenCore& core) const;
  void Finish(detail::TweenCore& core, bool naturalEnd);
  void Retire(detail::TweenCore& core);
  // Ended, or its owner gone (then it is retired): its next value or callback must not run.
  bool Stopped(detail::TweenCore& core);
  // The running tweens of owner and, when it is the GameObject object, of its components, in creation
  // order.
  [[nodiscard]] std::vector<detail::TweenCore*> AliveOf(const Object* owner, const GameObject* object) const;
  int KillEach(const std::vector<detail::TweenCore*>& alive, bool complete);

  // Every tween's state, each in its own slot that stays put (a running callback's tween included)
  // until it is let go for reuse: those ended and swept out of the lists below.
  std::vector<std::unique_ptr<detail::TweenCore>> slots_;
  std::vector<std::uint32_t> free_;         // slots let go, reused last first
  std::vector<detail::TweenCore*> tweens_;  // ticking, in creation order
  std::vector<detail::TweenCore*> added_;   // made since the last tick began
  std::vector<Owned> owners_;               // running tweens per owner
  std::vector<std::uint32_t> freeOwners_;   // entries let go, reused last first
  // Each listed owner's entry by its address, for the queries that may be given an owner that is gone
  // (which must not be looked at); changed only as an owner gets or loses its entry.
  std::unordered_map<const Object*, std::uint32_t> entryByAddress_;
  int busy_ = 0;  // completions run outside the tick (a kill that completes)
  std::size_t active_ = 0;
  // Seconds of game and real time ticked since the clocks were last set back (when nothing was
  // parked), after this frame's step and before it.
  double game_ = 0;
  double real_ = 0;
  double gameBefore_ = 0;
  double realBefore_ = 0;
  std::size_t parked_ = 0;
  // While ticking: the creation order of the tween being stepped (those after it step later).
  unsigned long long stepping_ = 0;
  unsigned long long made_ = 0;
  bool ticking_ = false;
  bool ended_ = false;  // a tween has ended, or been added, since the ticking list was last swept
};

}  // namespace engine
