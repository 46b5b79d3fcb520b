#pragma once
// Transform: placement of an object relative to its parent (2D: position, z rotation, scale).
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

  Vector3 localPosition;
  Vector3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees around z

  [[nodiscard]] Vector3 position() const { return TransformPoint({0, 0, 0}); }
  void SetPosition(Vector3 world);
  [[nodiscard]] Vector3 lossyScale() const;
  [[nodiscard]] float rotation() const;  // world z rotation, degrees
  void SetRotation(float worldDegrees);
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  friend class Scene;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
