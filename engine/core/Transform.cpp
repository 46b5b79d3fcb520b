/*
 * Keeps the tree of placements and answers world questions from two cached matrices per transform,
 * one to world space and one back. A change only marks the subtree stale; the next question
 * rebuilds the matrix, climbing until it meets an ancestor whose own is current. World scale and
 * rotation are instead multiplied and summed along the chain at each call.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// cos and sin of a z rotation in degrees; exact for no rotation.
std::pair<float, float> Turn(float degrees) {
  if (degrees == 0) return {1.0F, 0.0F};
  const float r = degrees * std::numbers::pi_v<float> / 180.0F;
  return {std::cos(r), std::sin(r)};
}

// What undoes a scale: a zero scale flattens, and its inverse flattens too.
float Undo(float scale) { return scale != 0 ? 1 / scale : 0; }

}  // namespace

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the erase, when the list is one shorter: among three children, index 3 becomes
  // 2, the end. SetAsLastSibling relies on this when it passes the full child count.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  gameObject()->scene().NextStamp();
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(parent_->childCount());
}

// Empty steps are skipped, so "/a//b/" means "a/b" and an empty path gives this transform. Each
// step takes the first child of that name and never backs up: if only the second of two children
// named "a" holds "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name == step) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Activity and world placement are read before the links change, as all of them depend on the
  // old parent.
  const bool wasActive = gameObject()->activeInHierarchy();
  const Vector3 worldPos = position();
  const Vector3 worldScale = lossyScale();
  const float worldRot = rotation();
  if (parent_ != nullptr) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  }
  const bool wasRoot = parent_ == nullptr;
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (wasRoot != (parent_ == nullptr)) gameObject()->scene().Reparented(gameObject());
  gameObject()->RenewChainStamps(gameObject()->scene().NextStamp());
  // Needed even though setters follow: they return early when a local value is unchanged, which
  // would leave matrices built through the old parent in use.
  Moved();
  if (worldPositionStays) {
    // World scale 2 under a parent of scale 4 gives a local 0.5. On an axis where the parent's
    // scale is zero no local value can restore it, so the world scale is stored as it is.
    const Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3{1, 1, 1};
    SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    SetRotation(worldRot);
    SetPosition(worldPos);
  }
  gameObject()->RefreshPendingDestroy();
  // Comes last, so that callbacks set off by a change of activity find the new parent and the
  // final placement.
  gameObject()->PropagateActive(wasActive);
}

void Transform::SetLocalScale(Vector3 local) {
  if (local == localScale_) return;
  localScale_ = local;
  Moved();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  Moved();
}

void Transform::MarkMoved() {
  ++moves_;
  toWorldStale_ = true;
  toLocalStale_ = true;
  for (Transform* c : children_) c->Moved();
}

// The matrix is outer times this one, so a point goes through this placement first. The offset is
// itself a point and takes the whole of outer: offset x 1 under scale 2 and offset 3 ends at 5.
Transform::Affine Transform::Affine::Then(const Affine& outer) const {
  Affine r;
  r.xx = outer.xx * xx + outer.xy * yx;
  r.xy = outer.xx * xy + outer.xy * yy;
  r.yx = outer.yx * xx + outer.yy * yx;
  r.yy = outer.yx * xy + outer.yy * yy;
  r.zz = outer.zz * zz;
  r.offset = outer.Apply(offset);
  return r;
}

const Transform::Affine& Transform::RenewToWorld() const {
  // Scale, then turn, then move.
  const auto [c, s] = Turn(localRotation_);
  Affine level;
  level.xx = c * localScale_.x;
  level.xy = -s * localScale_.y;
  level.yx = s * localScale_.x;
  level.yy = c * localScale_.y;
  level.zz = localScale_.z;
  level.offset = localPosition_;
  // Asking the parent renews it too, so a current matrix has current ones all the way up. Moved
  // depends on that when it stops at a stale transform.
  toWorld_ = parent_ != nullptr ? level.Then(parent_->ToWorld()) : level;
  toWorldStale_ = false;
  return toWorld_;
}

const Transform::Affine& Transform::RenewToLocal() const {
  // Move back, turn back, then undo the scale.
  const auto [c, s] = Turn(localRotation_);
  const float ux = Undo(localScale_.x);
  const float uy = Undo(localScale_.y);
  // The inverse turn is the transposed matrix, with each row then scaled. For a 90 degree turn and
  // scale (2, 1), RenewToWorld takes (1, 0) to about (0, 2), and these rows bring it back.
  Affine level;
  level.xx = ux * c;
  level.xy = ux * s;
  level.yx = -uy * s;
  level.yy = uy * c;
  level.zz = Undo(localScale_.z);
  const Vector3 back = level.Apply(Vector3{} - localPosition_);
  level.offset = back;
  // The order is the reverse of RenewToWorld: the parent's placement is undone first, then this
  // one.
  toLocal_ = parent_ != nullptr ? parent_->ToLocal().Then(level) : level;
  toLocalStale_ = false;
  return toLocal_;
}

// Multiplied axis by axis without regard to turns: a child turned 90 degrees under a parent of
// scale (2, 1) still reports (2, 1).
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) r += p->localRotation_;
  return r;
}

// Angles are not wrapped: a world angle of 10 under a parent at 350 stores -340.
void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(worldDegrees - (parent_ != nullptr ? parent_->rotation() : 0.0F));
}

Vector3 Transform::TransformPoint(Vector3 local) const { return ToWorld().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return ToLocal().Apply(world); }

}  // namespace engine
