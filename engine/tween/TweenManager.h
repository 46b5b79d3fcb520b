#pragma once
// TweenManager: the frame service that owns and advances every tween and delayed call.
// Game code uses the Tweens facade and Tween handles; this is the service behind them.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameService.h"

namespace engine {

class GameObject;

namespace detail {
struct TweenCore;
}

class TweenManager final : public FrameService {
 public:
  // The one manager, registered with SceneManager on first use.
  static TweenManager& Instance();

  // Advances every tween by this frame's game or real seconds, in the order they were made.
  // Tweens made during the step start on the next one.
  void Tick() override;
  void OwnerDestroyed(const Object* owner) override;  // kills the owner's tweens, no completion
  void Clear() override;                              // drops everything (the scene is replaced)

  std::shared_ptr<detail::TweenCore> Add(std::shared_ptr<detail::TweenCore> core);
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
  // The running tweens of one owner, so that work by owner costs what the owner has.
  struct Owned {
    std::vector<std::shared_ptr<detail::TweenCore>> list;
    int tweens = 0;  // value tweens among them (the rest are delayed calls)
  };
  TweenManager() = default;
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
  [[nodiscard]] std::vector<std::shared_ptr<detail::TweenCore>> AliveOf(const Object* owner,
                                                                        const GameObject* object) const;
  int KillEach(const std::vector<std::shared_ptr<detail::TweenCore>>& alive, bool complete);

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // ticking, in creation order
  std::vector<std::shared_ptr<detail::TweenCore>> added_;   // made since the last tick began
  std::unordered_map<const Object*, Owned> byOwner_;        // running tweens per owner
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
