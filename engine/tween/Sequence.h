#pragma once
// Sequence: tweens and delayed steps composed on one timeline, behind one handle.
//
//   Sequence s(owner);
//   s.Append(MoveY(t, 3, 0.4F)).Join(MoveX(t, 5, 1.0F)).Insert(0.4F, MoveY(t, 0, 0.6F))
//    .AppendInterval(0.2F).AppendCallback([] { ... }).OnComplete([] { ... });
//
// Build it in the frame its members are made, before the next frame step: each member's own delay is
// pushed back by its place on the timeline. Append places a member after everything so far, Join at
// the start of the last appended one, Insert at a given second. Members keep their owners (a member
// dies with its own owner); the intervals and callbacks belong to the sequence's owner.
//
// The sequence completes when its last member does: its OnComplete runs once, after that member's own
// callbacks, unless the sequence's owner is gone or the sequence was killed. A member killed on its own
// (without completing) leaves the sequence unfinished: it ends when the others have, without its
// OnComplete. Kill(false) ends every member where it is; Kill(true) completes them in timeline order,
// then the sequence. Members tick on the sequence's clock (game time unless SetUpdate(true)). An
// endless member (loops -1) is refused with std::invalid_argument, as is a null owner.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

namespace detail {
struct SequenceState;
}

// Cheap to copy; an empty handle, or one whose sequence has ended, ignores every call.
class Sequence {
 public:
  Sequence() = default;
  // An empty sequence owned by owner.
  explicit Sequence(const Object* owner);

  Sequence& Append(Tween member);
  Sequence& Join(Tween member);
  Sequence& Insert(float atSeconds, Tween member);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& OnComplete(std::function<void()> callback);
  // true: every member, made or to come, runs in real time.
  Sequence& SetUpdate(bool realTime);

  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  // Some member is still running.
  [[nodiscard]] bool IsActive() const;
  // Seconds until the last member completes (0 once ended).
  [[nodiscard]] float Remaining() const;
  // Seconds of the whole timeline as built.
  [[nodiscard]] float Duration() const;

 private:
  Sequence& Place(double at, const Tween& member, bool append);
  std::shared_ptr<detail::SequenceState> state_;
};

}  // namespace engine
