#include "engine/tween/TweenManager.h"

#include <cmath>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

using detail::kTimeEpsilon;
using detail::TweenCore;

bool Endless(const TweenCore& c) { return c.loops < 0; }

// Seconds played since the delay ended.
double Played(const TweenCore& c) { return c.time - c.delay; }

float Progress(const TweenCore& c, float t) { return c.curve ? c.curve->Evaluate(t) : Evaluate(c.ease, t); }

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  static const bool registered = [] {
    SceneManager::AddService(&manager);
    return true;
  }();
  (void)registered;
  return manager;
}

std::shared_ptr<TweenCore> TweenManager::Add(std::shared_ptr<TweenCore> core) {
  if (core->owner != nullptr) {
    core->token = core->owner->Token();
    Counts& n = counts_[core->owner];
    ++n.all;
    if (!core->IsDelayedCall()) ++n.tweens;
  }
  ++active_;
  added_.push_back(core);
  return core;
}

void TweenManager::Retire(TweenCore& core) {
  if (!core.alive) return;
  core.alive = false;
  --active_;
  if (core.owner == nullptr) return;
  auto it = counts_.find(core.owner);
  if (it == counts_.end()) return;
  --it->second.all;
  if (!core.IsDelayedCall()) --it->second.tweens;
  if (it->second.all <= 0) counts_.erase(it);
}

void TweenManager::Tick() {
  if (!added_.empty()) {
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
  // Callbacks may make, kill or clear tweens: new ones go to added_, and nothing leaves tweens_
  // until the loop is over, so the references stay valid.
  ticking_ = true;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore& c = *tweens_[i];
    if (!c.alive) continue;
    if (c.OwnerGone()) {
      Retire(c);
      continue;
    }
    Step(c, c.realTime ? real : game);
  }
  ticking_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return !c->alive; });
}

void TweenManager::Step(TweenCore& c, double seconds) {
  c.time += seconds;
  if (!c.started) {
    if (c.time + kTimeEpsilon < c.delay) return;
    c.started = true;
    if (c.value) c.value->Start();
    if (!c.alive) return;
  }
  const double played = Played(c);
  if (c.duration <= 0 ||
      (!Endless(c) && played + kTimeEpsilon >= static_cast<double>(c.loops) * c.duration)) {
    Finish(c, true);
    return;
  }
  if (c.value) {
    const long long loop = c.LoopIndex(played);
    double inLoop = played - static_cast<double>(loop) * c.duration;
    if (inLoop < 0) inLoop = 0;
    auto t = static_cast<float>(inLoop / c.duration);
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    c.value->Apply(Progress(c, t));
    if (!c.alive) return;
  }
  if (c.onUpdate) c.onUpdate();
}

void TweenManager::Finish(TweenCore& c, bool naturalEnd) {
  if (c.finishing) return;  // completed again from its own last OnUpdate
  c.finishing = true;
  if (!c.started) {
    c.started = true;
    if (c.value) c.value->Start();
    if (!c.alive) return;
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
    if (!c.alive) return;
  }
  if (c.onUpdate) c.onUpdate();
  if (!c.alive) return;
  Retire(c);
  auto callback = std::move(c.onComplete);
  c.onComplete = nullptr;
  if (callback) callback();
}

void TweenManager::Kill(TweenCore& core, bool complete) {
  if (!core.alive) return;
  if (core.OwnerGone()) {
    Retire(core);
    return;
  }
  if (complete)
    Finish(core, false);
  else
    Retire(core);
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::AliveOf(const Object* owner) const {
  std::vector<std::shared_ptr<TweenCore>> out;
  if (owner == nullptr || !counts_.contains(owner)) return out;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& c : *list)
      if (c->alive && c->owner == owner) out.push_back(c);
  return out;
}

int TweenManager::Kill(const Object* owner, bool complete) {
  // Copies: completion callbacks may make or drop tweens while we go.
  int killed = 0;
  for (const auto& c : AliveOf(owner)) {
    if (!c->alive) continue;
    Kill(*c, complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object* owner) const {
  auto it = counts_.find(owner);
  return it != counts_.end() && it->second.tweens > 0;
}

void TweenManager::OwnerDestroyed(const Object* owner) {
  for (const auto& c : AliveOf(owner)) Retire(*c);
}

int TweenManager::KillAll() {
  const auto killed = static_cast<int>(active_);
  for (const auto* list : {&tweens_, &added_})
    for (const auto& c : *list) c->alive = false;
  counts_.clear();
  active_ = 0;
  added_.clear();
  if (!ticking_) tweens_.clear();
  return killed;
}

void TweenManager::Clear() { KillAll(); }

std::size_t TweenManager::ActiveCount() const { return active_; }

}  // namespace engine
