#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/OwnerLink.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace detail {

// A sequence's members in timeline order of their starts. Most sequences have one, kept in place: the
// list goes to the heap from the second.
class SequenceMembers {
 public:
  [[nodiscard]] std::span<const Tween> All() const {
    return more_.empty() ? std::span<const Tween>(&one_, count_) : std::span<const Tween>(more_);
  }
  void Insert(std::size_t at, const Tween& member) {
    if (count_ == 0) {
      one_ = member;
      count_ = 1;
      return;
    }
    if (more_.empty()) more_.push_back(one_);
    more_.insert(more_.begin() + static_cast<std::ptrdiff_t>(at), member);
  }

 private:
  Tween one_;                // the only member, while there is at most one
  std::size_t count_ = 0;    // members in one_ (0 or 1)
  std::vector<Tween> more_;  // every member, once there are two or more
};

struct SequenceState {
  OwnerLink owner;
  SequenceMembers members;
  double end = 0;        // where the next Append starts
  double lastStart = 0;  // where the last appended member starts (for Join)
  int pending = 0;       // members not yet completed
  bool realTime = false;
  bool ended = false;  // completed or killed
  std::function<void()> onComplete;

  [[nodiscard]] bool Running() const { return !ended && owner.Lives(); }
  void MemberDone() {
    if (--pending > 0 || ended) return;
    ended = true;
    // Called where it is stored: an ended sequence takes no new callback, and the finishing member
    // keeps this state alive while it runs.
    if (onComplete && owner.Lives()) onComplete();
    onComplete = nullptr;
  }
};

void MemberDone(SequenceState& sequence) { sequence.MemberDone(); }

}  // namespace detail

namespace {

using detail::SequenceState;
using detail::TweenAccess;
using detail::TweenCore;

double Span(const TweenCore& c) { return c.delay + static_cast<double>(c.loops) * c.duration; }

}  // namespace

Sequence::Sequence(const Object* owner) : state_(std::make_shared<SequenceState>()) {
  state_->owner = OwnerLink(owner, "Sequence");
}

Sequence& Sequence::Place(double at, const Tween& member, bool append) {
  if (!state_ || !state_->Running()) return *this;
  TweenCore* core = member.Awake();
  if (core == nullptr) return *this;
  if (core->loops < 0) throw std::invalid_argument("Sequence: an endless tween never ends its sequence");
  core->delay = static_cast<float>(core->delay + at);
  core->realTime = state_->realTime;
  // Members keep their sequence: one launched and let go still completes, as a lone tween does.
  core->sequence = state_;
  ++state_->pending;
  // In timeline order of their starts (members starting together keep the order they were placed in).
  const std::span<const Tween> members = state_->members.All();
  const auto place =
      std::upper_bound(members.begin(), members.end(), core->delay, [](float start, const Tween& m) {
        const TweenCore* c = TweenAccess::Core(m);
        return start < (c != nullptr ? c->delay : 0);
      });
  state_->members.Insert(static_cast<std::size_t>(place - members.begin()), member);
  const double span = Span(*core);
  if (append) state_->lastStart = at;
  state_->end = std::max(state_->end, span);
  return *this;
}

Sequence& Sequence::Append(Tween member) { return Place(state_ ? state_->end : 0, member, true); }

Sequence& Sequence::Join(Tween member) { return Place(state_ ? state_->lastStart : 0, member, false); }

Sequence& Sequence::Insert(float atSeconds, Tween member) {
  return Place(atSeconds > 0 ? atSeconds : 0, member, false);
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!state_ || !state_->Running()) return *this;
  return Append(Tweens::DelayedCall(state_->owner.owner(), seconds, nullptr));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (!state_ || !state_->Running()) return *this;
  return Append(Tweens::DelayedCall(state_->owner.owner(), 0, std::move(callback)));
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
  if (state_ && state_->Running()) state_->onComplete = std::move(callback);
  return *this;
}

Sequence& Sequence::SetUpdate(bool realTime) {
  if (!state_ || !state_->Running()) return *this;
  state_->realTime = realTime;
  for (const Tween& m : state_->members.All())
    if (TweenCore* c = TweenAccess::Core(m)) {
      TweenManager::Instance().Wake(*c);
      c->realTime = realTime;
    }
  return *this;
}

void Sequence::Kill(bool complete) {
  if (!state_ || state_->ended) return;
  // Copies: completing a member may make or kill tweens, this sequence's own among them.
  const auto state = state_;
  const detail::SequenceMembers members = state->members;
  if (!complete) state->ended = true;
  for (const Tween& m : members.All()) {
    TweenCore* c = TweenAccess::Core(m);
    if (c == nullptr || !c->alive) continue;
    TweenManager::Instance().Kill(*c, complete);
  }
  state->ended = true;
}

bool Sequence::IsActive() const {
  if (!state_ || !state_->Running()) return false;
  const std::span<const Tween> members = state_->members.All();
  return std::any_of(members.begin(), members.end(), [](const Tween& m) {
    const TweenCore* c = TweenAccess::Core(m);
    return c != nullptr && c->Running();
  });
}

float Sequence::Remaining() const {
  if (!IsActive()) return 0;
  double left = 0;
  for (const Tween& m : state_->members.All())
    if (TweenCore* c = TweenAccess::Core(m); c != nullptr && c->Running()) {
      TweenManager::Instance().Wake(*c);
      left = std::max(left, c->Left());
    }
  return static_cast<float>(left);
}

float Sequence::Duration() const { return state_ ? static_cast<float>(state_->end) : 0; }

}  // namespace engine
