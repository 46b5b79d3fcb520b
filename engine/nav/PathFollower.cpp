#include "engine/nav/PathFollower.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinding.h"

namespace engine {

void PathFollower::SearchPath() {
  // Into the spare path, whose storage then keeps the last walk's for the next search.
  Pathfinding::active().FindPath(transform()->position(), destination, spare_);
  path_.swap(spare_.points);
  complete_ = spare_.complete;
  // The first point is the start position itself.
  next_ = path_.size() > 1 ? 1 : path_.size();
  walking_ = true;
  reached_ = false;
  velocity_ = {};
  startFrame_ = Time::frameCount;
  ResumeSteps();
}

void PathFollower::Teleport(Vector3 position, bool clearPath) {
  position.z = 0;
  transform()->SetPosition(position);
  if (clearPath) SearchPath();
}

void PathFollower::Update() {
  if (!walking_) {
    velocity_ = {};
    PauseSteps();
    return;
  }
  if (!canMove) {
    velocity_ = {};
    return;
  }
  // The walk's step, in place. Most frames walk on along one leg of the path and end inside it.
  Transform* t = gameObject()->transform();
  Vector3 pos = t->position();
  pos.z = 0;
  float budget = std::max(0.0F, maxSpeed * Time::deltaTime);
  const Vector3* const first = path_.data();
  const Vector3* const last = first + path_.size();
  const Vector3* at = first + next_;
  if (at < last) {
    // The path's points lie at z 0 (FindPath's points do) as the walker does, so that the leg's
    // heading has no z; a distance that is not a number takes the longer way.
    const float dx = at->x - pos.x, dy = at->y - pos.y;
    const float dist = Vector2{dx, dy}.Magnitude();
    if (dist > budget) {
      const float inverse = 1.0F / dist;
      const float hx = dx * inverse, hy = dy * inverse;
      t->SetPosition({pos.x + hx * budget, pos.y + hy * budget, 0});
      velocity_ = {hx * maxSpeed, hy * maxSpeed, 0.0F * maxSpeed};
      return;
    }
  }
  WalkOn(t, pos, budget);
}

void PathFollower::WalkOn(Transform* t, Vector3 pos, float budget) {
  // The frame's step over as many points as it reaches.
  const Vector3* const first = path_.data();
  const Vector3* const last = first + path_.size();
  const Vector3* at = first + next_;
  Vector3 heading;
  while (at < last) {
    const Vector3 delta = *at - pos;
    const float dist = delta.xy().Magnitude();
    if (dist <= budget) {
      budget -= dist;
      pos = *at;
      ++at;
      next_ = static_cast<std::size_t>(at - first);
      if (dist > 0) heading = delta * (1.0F / dist);
      continue;
    }
    heading = delta * (1.0F / dist);
    pos = pos + heading * budget;
    break;
  }
  t->SetPosition(pos);
  if (at < last) {
    velocity_ = heading * maxSpeed;
    return;
  }
  Arrive();
}

void PathFollower::Arrive() {
  velocity_ = {};
  if (Time::frameCount == startFrame_) return;  // it ends on the next frame
  walking_ = false;
  reached_ = true;
  OnTargetReached();
  // The hook may have started the next walk; the plain callback still belongs to this arrival.
  // A copy, so that the callback may replace itself.
  if (onTargetReached) {
    const auto callback = onTargetReached;
    callback();
  }
  if (!walking_) PauseSteps();
}

}  // namespace engine
