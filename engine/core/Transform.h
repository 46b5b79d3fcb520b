#pragma once
// Transform: placement of an object relative to its parent (2D: position, z rotation, scale).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  [[nodiscard]] Transform* parent() const { return parent_; }
  // Moves this object under newParent (nullptr: to the root). With worldPositionStays the world
  // placement is kept, otherwise the local placement.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Finds a descendant by a "a/b/c" path of names, inactive ones included.
  [[nodiscard]] Transform* Find(std::string_view path) const;

  // The placement relative to the parent. Rotation is in degrees around z.
  [[nodiscard]] const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 local) {
    if (local == localPosition_) return;
    localPosition_ = local;
    Moved();
  }
  [[nodiscard]] const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(Vector3 local);
  [[nodiscard]] float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);

  [[nodiscard]] Vector3 position() const {
    return parent_ != nullptr ? parent_->ToWorld().Apply(localPosition_) : localPosition_;
  }
  void SetPosition(Vector3 world) {
    // The local point that lands on `world` through the parent's placement.
    SetLocalPosition(parent_ != nullptr ? parent_->ToLocal().Apply(world) : world);
  }
  [[nodiscard]] Vector3 lossyScale() const;
  [[nodiscard]] float rotation() const;  // world z rotation, degrees
  void SetRotation(float worldDegrees);
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  // Changes whenever the world placement of this transform may have changed since it was last asked
  // for: it or one above it moved, turned, scaled or took a new parent, or an interface rectangle on
  // the chain changed. One that keeps what it worked out from the placement redoes the work only when
  // this changed (together with the object's chain stamp, which tells the transform apart from one made
  // where it lay in memory).
  [[nodiscard]] std::uint64_t placementStamp() const {
    // Kept current, so that the next change along the chain reaches this transform (see Moved).
    (void)ToWorld();
    return moves_;
  }

 protected:
  // The world placement and its inverse are kept until this object or an ancestor moves. A stale one
  // has only stale descendants, so marking stops at a subtree that is stale already: a transform whose
  // world placement was asked for since it was last marked is marked (and its placement stamp renewed)
  // by every later change along its chain.
  void Moved() {
    if (!(toWorldStale_ && toLocalStale_)) MarkMoved();
  }

 private:
  friend class GameObject;
  friend class Scene;

  // A placement in matrix form: x and y through a 2x2 matrix, z through its own scale, then the offset.
  struct Affine {
    float xx = 1, xy = 0, yx = 0, yy = 1, zz = 1;
    Vector3 offset;
    [[nodiscard]] Vector3 Apply(Vector3 p) const {
      return {xx * p.x + xy * p.y + offset.x, yx * p.x + yy * p.y + offset.y, zz * p.z + offset.z};
    }
    [[nodiscard]] Affine Then(const Affine& outer) const;  // this placement, then `outer`
  };

  void MarkMoved();
  [[nodiscard]] const Affine& ToWorld() const { return toWorldStale_ ? RenewToWorld() : toWorld_; }
  [[nodiscard]] const Affine& ToLocal() const { return toLocalStale_ ? RenewToLocal() : toLocal_; }
  [[nodiscard]] const Affine& RenewToWorld() const;
  [[nodiscard]] const Affine& RenewToLocal() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Vector3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  mutable Affine toWorld_;
  mutable Affine toLocal_;
  mutable bool toWorldStale_ = true;
  mutable bool toLocalStale_ = true;
  std::uint64_t moves_ = 0;  // the placement stamp: how often it was marked moved
};

}  // namespace engine
