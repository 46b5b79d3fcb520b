#include "engine/core/Transform.h"

#include <algorithm>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0F;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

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
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(parent_->childCount());
}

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
  const bool wasActive = gameObject()->activeInHierarchy();
  const Vector3 worldPos = position();
  const Vector3 worldScale = lossyScale();
  const float worldRot = rotation();
  if (parent_ != nullptr) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  }
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3{1, 1, 1};
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                  ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    SetRotation(worldRot);
    SetPosition(worldPos);
  }
  gameObject()->RefreshPendingDestroy();
  gameObject()->PropagateActive(wasActive);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_)
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

float Transform::rotation() const {
  float r = localRotation;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) r += p->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent_ != nullptr ? parent_->rotation() : 0.0F);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    p = {p.x * t->localScale.x, p.y * t->localScale.y, p.z * t->localScale.z};
    p = Rotate(p, t->localRotation) + t->localPosition;
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition, -localRotation);
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0,
          localScale.z != 0 ? p.z / localScale.z : 0};
}

void Transform::SetPosition(Vector3 world) {
  // The local point that lands on `world` through the parent's placement.
  localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

}  // namespace engine
