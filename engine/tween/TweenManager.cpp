#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

using detail::kTimeEpsilon;
using detail::TweenCore;

// A wait parks only when it is longer than twice this, and wakes this long before it ends, to step its
// last frame as it always does: far more than the rounding by which a clock's difference and the
// tween's own sum of the same frame steps may differ.
constexpr double kParkMargin = 1e-3;

bool Endless(const TweenCore& c) { return c.loops < 0; }

// Seconds played since the delay ended.
double Played(const TweenCore& c) { return c.time - c.delay; }

// t is in [0, 1] as a step works it out (see Step).
float Progress(const TweenCore& c, float t) {
  if (c.curve) return c.curve->Evaluate(t);
  return detail::EaseInUnit(c.ease, t);
}

}  // namespace

TweenManager::TweenManager() { SceneManager::AddService(this); }

TweenManager::~TweenManager() = default;

TweenCore& TweenManager::Add(OwnerLink owner, bool delayedCall) {
  TweenCore* core = nullptr;
  if (free_.empty()) {
    const auto index = static_cast<std::uint32_t>(slots_.size());
    core = slots_.emplace_back(std::make_unique<TweenCore>()).get();
    core->index = index;
    core->generation = 1;
  } else {
    core = slots_[free_.back()].get();
    free_.pop_back();
  }
  core->owner = std::move(owner);
  // An owner's entry stays while it lives, so that its next tweens find it without a new one.
  const Object* of = core->owner.owner();
  const Owned* known = EntryOf(of);
  if (known == nullptr) {
    std::uint32_t entry = 0;
    if (freeOwners_.empty()) {
      entry = static_cast<std::uint32_t>(owners_.size());
      owners_.emplace_back();
    } else {
      entry = freeOwners_.back();
      freeOwners_.pop_back();
    }
    owners_[entry].owner = of;
    of->tweenEntry_ = entry + 1;
    entryByAddress_[of] = entry;
  }
  core->ownerEntry = of->tweenEntry_ - 1;
  Owned& own = owners_[core->ownerEntry];
  core->order = made_++;
  core->slot = own.list.size();
  own.list.push_back(core);
  if (!delayedCall) ++own.tweens;
  ++active_;
  added_.push_back(core);
  return *core;
}

const TweenManager::Owned* TweenManager::EntryOf(const Object* owner) const {
  if (owner == nullptr || owner->tweenEntry_ == 0) return nullptr;
  const std::uint32_t entry = owner->tweenEntry_ - 1;
  // An entry dropped with everything (or taken since by another owner) is not this owner's.
  if (entry >= owners_.size() || owners_[entry].owner != owner) return nullptr;
  return &owners_[entry];
}

void TweenManager::DropEntry(std::uint32_t entry) {
  Owned& own = owners_[entry];
  own.owner = nullptr;
  own.list.clear();
  own.tweens = 0;
  freeOwners_.push_back(entry);
}

void TweenManager::Free(TweenCore& core) {
  // A handle to it then names nothing (generation 0 is never given: empty handles keep it).
  std::uint32_t generation = core.generation + 1;
  if (generation == 0) generation = 1;
  core.Clear();
  core.generation = generation;
  free_.push_back(core.index);
}

void TweenManager::Retire(TweenCore& core) {
  if (!core.alive) return;
  core.alive = false;
  ended_ = true;
  --active_;
  // A running tween's entry is its owner's: the owner's end or a clear ends the tween with it. The
  // owner itself may be gone already, so it is not looked at.
  if (core.ownerEntry >= owners_.size()) return;
  Owned& own = owners_[core.ownerEntry];
  if (core.slot < own.list.size() && own.list[core.slot] == &core) {
    if (!core.IsDelayedCall()) --own.tweens;
    if (core.slot + 1 != own.list.size()) {
      own.list[core.slot] = own.list.back();
      own.list[core.slot]->slot = core.slot;
    }
    own.list.pop_back();
  }
}

// Called from the tick alone: inlined there, so that a step costs no call of its own.
[[gnu::always_inline]] inline void TweenManager::Step(TweenCore& c, double seconds) {
  c.time += seconds;
  if (!c.started) {
    if (c.time + kTimeEpsilon < c.delay) {
      Park(c, c.delay - c.time);
      return;
    }
    c.started = true;
    if (c.value) {
      c.value->Start();
      if (!c.quietValue && Stopped(c)) return;
    }
  }
  const double played = Played(c);
  // An endless tween's span is infinite: it completes here only when it has no duration.
  if (played + kTimeEpsilon >= c.endsAt) {
    Finish(c, true);
    return;
  }
  if (!c.value) {
    // A delayed call waits for its end.
    if (c.onUpdate)
      c.onUpdate();
    else
      Park(c, c.span - played);
    return;
  }
  // A one-loop tween that has not finished is in its first loop: played less than its duration (less
  // 0 x duration, which is exactly 0 for a finite one). Otherwise the loop index leaves at most one
  // duration into the loop, so that t is in [0, 1] either way.
  long long loop = 0;
  double inLoop = played;
  if (!c.oneLoop) {
    loop = c.LoopIndex(played);
    inLoop = played - static_cast<double>(loop) * c.duration;
  }
  if (inLoop < 0) inLoop = 0;
  auto t = static_cast<float>(inLoop / c.duration);
  if (c.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  c.value->Apply(Progress(c, t));
  if (!c.quietValue && Stopped(c)) return;
  if (c.onUpdate) c.onUpdate();
}

double TweenManager::ClockOf(const TweenCore& c) const { return c.realTime ? real_ : game_; }

void TweenManager::Park(TweenCore& c, double left) {
  if (!(left > 2 * kParkMargin) || !c.alive || c.finishing) return;
  c.parked = true;
  c.parkTime = c.time;
  c.parkClock = ClockOf(c);
  c.wakeAt = c.parkClock + (left - kParkMargin);
  ++parked_;
}

void TweenManager::Unpark(TweenCore& c, double clock) {
  c.parked = false;
  --parked_;
  c.time = c.parkTime + (clock - c.parkClock);
}

void TweenManager::Wake(TweenCore& c) {
  if (!c.parked) return;
  // A tween the running step has yet to reach gets this frame's seconds from its own step.
  const bool ahead = ticking_ && c.order > stepping_;
  Unpark(c, ahead ? (c.realTime ? realBefore_ : gameBefore_) : ClockOf(c));
}

void TweenManager::Tick() {
  if (!added_.empty()) {
    // Some may have ended already.
    ended_ = true;
    if (tweens_.empty()) {
      tweens_.swap(added_);
    } else {
      tweens_.insert(tweens_.end(), std::make_move_iterator(added_.begin()),
                     std::make_move_iterator(added_.end()));
      added_.clear();
    }
  }
  const double game = Time::deltaTime;
  const double real = Time::unscaledDeltaTime;
  if (parked_ == 0) game_ = real_ = 0;
  gameBefore_ = game_;
  realBefore_ = real_;
  game_ += game;
  real_ += real;
  // Callbacks may make, kill or clear tweens: new ones go to added_, and nothing leaves tweens_
  // until the loop is over, so the references stay valid.
  ticking_ = true;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore& c = *tweens_[i];
    if (c.parked) {
      // Nothing of it runs before then: its owner is looked at when something would.
      if (ClockOf(c) < c.wakeAt) continue;
      Unpark(c, c.realTime ? realBefore_ : gameBefore_);
    }
    if (!c.alive) continue;
    if (c.OwnerGone()) {
      Retire(c);
      continue;
    }
    stepping_ = c.order;
    Step(c, c.realTime ? real : game);
  }
  ticking_ = false;
  if (!ended_ || busy_ != 0) return;
  ended_ = false;
  std::erase_if(tweens_, [this](TweenCore* c) {
    if (c->alive) return false;
    if (c->parked) {
      c->parked = false;
      --parked_;
    }
    Free(*c);
    return true;
  });
}

bool TweenManager::Stopped(TweenCore& c) {
  if (!c.alive) return true;
  if (!c.OwnerGone()) return false;
  // A callback destroyed the owner: nothing more of this tween may run.
  Retire(c);
  return true;
}

void TweenManager::Finish(TweenCore& c, bool naturalEnd) {
  if (c.finishing) return;  // completed again from its own last OnUpdate
  c.finishing = true;
  // The owner lived when this began: it is checked again after each call that may have ended it.
  if (!c.started) {
    c.started = true;
    if (c.value) {
      c.value->Start();
      if (!c.quietValue && Stopped(c)) return;
    }
  }
  if (c.value) {
    bool forward = true;
    if (c.loopType == LoopType::Yoyo) {
      if (!Endless(c))
        forward = c.loops % 2 == 1;
      else if (!naturalEnd)
        forward = c.LoopIndex(Played(c)) % 2 == 0;
    }
    c.value->SetEnd(forward);
    if (!c.quietValue && Stopped(c)) return;
  }
  if (c.onUpdate) {
    c.onUpdate();
    if (Stopped(c)) return;
  }
  Retire(c);
  // Called where it is stored: once retired, the tween takes no new callback, and its slot is let go
  // only when no step or completion runs, so the callback cannot go away while it runs. It is dropped
  // afterwards, as the tween ends.
  const std::shared_ptr<detail::SequenceState> sequence = std::move(c.sequence);
  if (c.onComplete) c.onComplete();
  if (sequence) detail::MemberDone(*sequence);
  c.onComplete = nullptr;
}

void TweenManager::Kill(TweenCore& core, bool complete) {
  if (!core.alive) return;
  Wake(core);
  if (core.OwnerGone()) {
    Retire(core);
    return;
  }
  if (complete) {
    ++busy_;
    Finish(core, false);
    --busy_;
  } else {
    Retire(core);
  }
}

std::vector<TweenCore*> TweenManager::AliveOf(const Object* owner, const GameObject* object) const {
  std::vector<TweenCore*> out;
  if (owner == nullptr) return out;
  auto add = [&](const Object* o) {
    const Owned* own = EntryOf(o);
    if (own == nullptr) return;
    for (TweenCore* c : own->list)
      if (c->alive) out.push_back(c);
  };
  // The owner itself and, for a GameObject, each of its components.
  add(owner);
  if (object != nullptr)
    for (const auto& c : object->components()) add(c.get());
  if (out.size() > 1)
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  return out;
}

int TweenManager::KillEach(const std::vector<TweenCore*>& alive, bool complete) {
  // A list of its own: completion callbacks may make or drop tweens while we go. No slot is let go
  // meanwhile, so each entry stays where it is.
  int killed = 0;
  ++busy_;
  for (TweenCore* c : alive) {
    if (!c->alive) continue;
    Kill(*c, complete);
    ++killed;
  }
  --busy_;
  return killed;
}

int TweenManager::Kill(const Object* owner, bool complete) {
  return KillEach(AliveOf(owner, dynamic_cast<const GameObject*>(owner)), complete);
}

int TweenManager::Kill(const GameObject& object, bool complete) {
  return KillEach(AliveOf(&object, &object), complete);
}

bool TweenManager::IsTweening(const Object* owner) const {
  // The owner may be gone: it is found by its address alone.
  const auto it = entryByAddress_.find(owner);
  if (owner == nullptr || it == entryByAddress_.end()) return false;
  const Owned* own = &owners_[it->second];
  if (own->tweens == 0) return false;
  // Tweens whose owner forgot them wait in the list until the next step retires them.
  for (const TweenCore* c : own->list)
    if (c->alive && !c->IsDelayedCall() && c->owner.Lives()) return true;
  return false;
}

void TweenManager::OwnerDestroyed(const Object* owner) {
  const Owned* own = EntryOf(owner);
  if (own == nullptr) return;
  // Ending them runs nothing, so the list stays as it is meanwhile.
  for (TweenCore* c : own->list) {
    if (!c->alive) continue;
    c->alive = false;
    ended_ = true;
    --active_;
  }
  DropEntry(owner->tweenEntry_ - 1);
  owner->tweenEntry_ = 0;
  entryByAddress_.erase(owner);
}

int TweenManager::KillAll() {
  const auto killed = static_cast<int>(active_);
  for (const auto* list : {&tweens_, &added_})
    for (TweenCore* c : *list) c->alive = false;
  ended_ = true;
  // Their owners' places name no entry from now on (each entry's owner is checked).
  owners_.clear();
  freeOwners_.clear();
  entryByAddress_.clear();
  active_ = 0;
  if (Idle()) {
    // Nothing of theirs runs: every slot is let go now.
    for (auto* list : {&tweens_, &added_}) {
      for (TweenCore* c : *list) Free(*c);
      list->clear();
    }
    parked_ = 0;
  }
  // Otherwise the step in progress, or the next one, sweeps them out (those made during it too).
  return killed;
}

void TweenManager::Clear() { KillAll(); }

std::size_t TweenManager::ActiveCount() const { return active_; }

}  // namespace engine
