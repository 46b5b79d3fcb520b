#include "engine/core/GameObject.h"

#include <utility>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : GameObject(scene, std::move(objectName), std::make_unique<Transform>()) {}

GameObject::GameObject(Scene& scene, std::string objectName, std::unique_ptr<Transform> t)
    : name(std::move(objectName)), scene_(&scene) {
  holderDoomed_ = &pendingDestroy_;
  transform_ = t.get();
  t->gameObject_ = this;
  t->holderDoomed_ = &pendingDestroy_;
  components_.reserve(2);  // the transform and, mostly, one more
  components_.push_back(std::move(t));
  RenewComponentsStamp();
}

GameObject::~GameObject() = default;

std::vector<GameObject*> GameObject::Subtree() {
  std::vector<GameObject*> out;
  CollectSubtree(out);
  return out;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  // Each object, then its children's subtrees from the last child to the first.
  out.push_back(this);
  const std::vector<Transform*>& children = transform_->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->gameObject()->CollectSubtree(out);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  const bool was = activeInHierarchy();
  activeSelf_ = on;
  PropagateActive(was);
}

void GameObject::MarkHierarchyChanged() {
  for (GameObject* g = this; g != nullptr;) {
    g->hierarchyChanged_ = true;
    const Transform* p = g->transform_->parent();
    g = p != nullptr ? p->gameObject() : nullptr;
  }
}

void GameObject::RenewComponentsStamp() {
  componentsStamp_ = scene_->NextStamp();
  RenewChainStamps(componentsStamp_);
}

void GameObject::RenewChainStamps(std::uint64_t stamp) {
  chainStamp_ = stamp;
  if (chainWatched_) [[unlikely]] {
    // Those there now; what a callback adds hears of its own chain when it is added.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) components_[i]->OnChainChanged();
  }
  for (Transform* child : transform_->children()) child->gameObject()->RenewChainStamps(stamp);
}

void GameObject::CollectSwitched(bool now, std::vector<GameObject*>& order) {
  // Depth first, each object before its children, in their order.
  activeInHierarchy_ = now;
  order.push_back(this);
  for (Transform* child : transform_->children())
    if (GameObject* g = child->gameObject(); g->activeSelf_) g->CollectSwitched(now, order);
}

void GameObject::PropagateActive(bool wasActive) {
  MarkHierarchyChanged();
  const Transform* p = transform_->parent();
  const bool now = activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy_);
  activeInHierarchy_ = now;
  if (now == wasActive) return;
  // Visit the subtree; children whose own flag is off stay inactive either way. Every flag is set
  // before the first callback runs, so that callbacks see the whole subtree as it now is.
  const Scene::LentObjects lent(*scene_);
  std::vector<GameObject*>& order = *lent;
  CollectSwitched(now, order);
  for (GameObject* g : order) {
    // Those there now: a callback may add components (removals wait for the end of the frame).
    const std::size_t n = g->components_.size();
    for (std::size_t i = 0; i < n && i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (now) {
        scene_->Wake(c);
        scene_->Activate(c);
      } else {
        scene_->Deactivate(c);
      }
    }
  }
}

void GameObject::RefreshPendingDestroy() {
  const Transform* p = transform_->parent();
  const bool above = p != nullptr && p->gameObject()->pendingDestroy_;
  if ((destroyRequested_ || above) == pendingDestroy_) return;
  pendingDestroy_ = destroyRequested_ || above;
  // Subtree lists each parent before its children, so every parent's mark is set when its children read it.
  for (GameObject* g : Subtree()) {
    if (g == this) continue;
    g->pendingDestroy_ = g->destroyRequested_ || g->transform_->parent()->gameObject()->pendingDestroy_;
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->holderDoomed_ = &pendingDestroy_;
  components_.push_back(std::move(component));
  RenewComponentsStamp();
  scene_->Register(raw);
}

void GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  Transform* fresh = replacement.get();
  fresh->gameObject_ = this;
  fresh->holderDoomed_ = &pendingDestroy_;
  // The placement and its kept world forms carry over, so the children's kept forms stay right.
  fresh->localPosition_ = old->localPosition_;
  fresh->localScale_ = old->localScale_;
  fresh->localRotation_ = old->localRotation_;
  fresh->toWorld_ = old->toWorld_;
  fresh->toLocal_ = old->toLocal_;
  fresh->toWorldStale_ = old->toWorldStale_;
  fresh->toLocalStale_ = old->toLocalStale_;
  fresh->moves_ = old->moves_ + 1;
  fresh->parent_ = old->parent_;
  fresh->children_ = old->children_;
  if (fresh->parent_ != nullptr)
    for (auto& sib : fresh->parent_->children_)
      if (sib == old) sib = fresh;
  for (Transform* c : fresh->children_) c->parent_ = fresh;
  transform_ = fresh;
  scene_->Unlist(old);
  components_[0] = std::move(replacement);
  RenewComponentsStamp();
  MarkHierarchyChanged();
}

}  // namespace engine
