#pragma once
// PathFollower: walks its object along a path of the scene's walk grid at a steady speed.
//
// A walk starts with SearchPath (or Teleport) and ends when the follower stands on the last point of
// its path, which may lie near rather than exactly at the destination. Every walk ends with exactly one
// end-of-path call (OnTargetReached, then onTargetReached), also a walk to where the follower already
// stands; the call comes from the follower's Update on a later frame than the one the walk started in,
// so never from inside SearchPath or Teleport, nor in the frame of a start-up that set the walk going.
// A walk replaced by a new SearchPath or Teleport ends without the call.
//
// Movement uses game time (Time::deltaTime), so walking follows the time scale; world z is kept 0.
// While `canMove` is off the follower neither moves nor reports arrival; the walk resumes when it is on.
//
// A follower without a walk has nothing to do in a frame: it leaves the frame loop until the next
// SearchPath, so that the loop passes over a standing walker.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/WalkGrid.h"

namespace engine {

class Transform;

class PathFollower : public Component {
 public:
  Vector3 destination;
  float maxSpeed = 1;  // world units per game second
  bool canMove = true;
  // Called after OnTargetReached at the end of each walk, for users that do not subclass.
  std::function<void()> onTargetReached;

  // Starts a new walk: a path from the current position to `destination`.
  void SearchPath();
  // Jumps to `position` (z 0). With clearPath the current walk is dropped and a new one searched from there
  // to `destination`; without it the current walk goes on from the new position.
  void Teleport(Vector3 position, bool clearPath = true);

  // The last walk has reached the end of its path (false while walking and before the first walk).
  [[nodiscard]] bool reachedEndOfPath() const { return reached_; }
  // A walk is under way: a path is held and its end not yet reached.
  [[nodiscard]] bool hasPath() const { return walking_; }
  // The path of the current or last walk leads to the destination (or to the walkable ground nearest to
  // it); false when the destination lies beyond the ground the walk could reach, so that its end is
  // somewhere short of it.
  [[nodiscard]] bool pathComplete() const { return complete_; }
  // Current velocity in world units per game second (zero while standing).
  [[nodiscard]] Vector3 velocity() const { return velocity_; }
  // The path of the current or last walk and the index of the point being walked to.
  [[nodiscard]] const std::vector<Vector3>& path() const { return path_; }
  [[nodiscard]] std::size_t nextPointIndex() const { return next_; }

 protected:
  // The end-of-path hook; subclasses override it.
  virtual void OnTargetReached() {}
  void Update() override;

 private:
  // The step of a frame that reaches the next point of the path (or stands at the end of it) from
  // `pos`, with `budget` world units to walk; kept out of the frame step's usual way along a leg.
  [[gnu::noinline]] void WalkOn(Transform* t, Vector3 pos, float budget);
  // The end of the path is reached: the end-of-path calls, from the frame after the walk's start on.
  void Arrive();

  std::vector<Vector3> path_;
  NavPath spare_;  // the search's result before it becomes path_
  std::size_t next_ = 0;
  Vector3 velocity_;
  bool walking_ = false;
  bool reached_ = false;
  bool complete_ = false;
  long long startFrame_ = -1;  // the frame the walk started in
};

}  // namespace engine
