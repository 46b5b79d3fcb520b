#pragma once
// GameObject: a named node of the scene with a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  // With its transform given (a subclass of Transform, such as an interface rectangle) from the start.
  GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] Transform* transform() const { return transform_; }
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  // On, and every object above it on (kept up to date as switches and parents change).
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }
  // Destroy was called on it or on an object above it: it goes away at the end of the frame, and until
  // then counts as gone for input, the world and callbacks. An object moved under such a parent goes
  // too; one moved out from under it stays, unless Destroy was called on it.
  [[nodiscard]] bool pendingDestroy() const override { return pendingDestroy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g != nullptr;
         g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Renewed whenever a component is added to or removed from the object, and never a value another
  // object of the scene had: a cache of components along a chain of objects is current while the
  // chain has the same transforms with the same stamps.
  [[nodiscard]] std::uint64_t componentsStamp() const { return componentsStamp_; }
  // Renewed whenever the chain of this object and its ancestors changes: a parent along it set, or a
  // component added to or removed from one of them (never a value this object had before), so that a
  // cache of what lies along the chain stays current without looking up the chain.
  [[nodiscard]] std::uint64_t chainStamp() const { return chainStamp_; }
  // Something at or below this object was made, moved under a new parent or switched on since the
  // interface layout's walk last passed here. Set on the whole chain up to the root; only that walk
  // clears it (one reader, so that nothing is missed).
  [[nodiscard]] bool hierarchyChanged() const { return hierarchyChanged_; }
  void ClearHierarchyChanged() { hierarchyChanged_ = false; }
  // This object and every object under it, inactive ones included; each parent before its children.
  [[nodiscard]] std::vector<GameObject*> Subtree();

  // Replaces the plain transform by a subclass (for example an interface rectangle), keeping
  // placement, parent and children. Call it before the object is used.
  template <class T>
  T* ReplaceTransform() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    SwapTransform(std::move(owned));
    return raw;
  }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void SwapTransform(std::unique_ptr<Transform> replacement);
  // Also what a new parent calls: it marks the chain as changed.
  void PropagateActive(bool wasActive);
  void MarkHierarchyChanged();
  // Sets activeInHierarchy on this object and on the switched-on objects below it, and lists them.
  void CollectSwitched(bool now, std::vector<GameObject*>& order);
  void CollectSubtree(std::vector<GameObject*>& out);
  void RenewComponentsStamp();  // renews the chain stamps below too
  // Gives this object and every object under it the chain stamp `stamp`.
  void RenewChainStamps(std::uint64_t stamp);
  // Marks this subtree pending destroy as its own requests and its parent's mark say.
  void RefreshPendingDestroy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool destroyRequested_ = false;  // Destroy was called on this object itself
  bool hierarchyChanged_ = true;
  bool chainWatched_ = false;  // a component asked for OnChainChanged (Component::WatchChain)
  std::size_t sceneSlot_ = 0;  // its place in the scene's list of objects
  std::uint64_t componentsStamp_ = 0;
  std::uint64_t chainStamp_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
