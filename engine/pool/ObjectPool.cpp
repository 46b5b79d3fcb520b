#include "engine/pool/ObjectPool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/pool/Poolable.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

bool Gone(const Ref<GameObject>& ref) {
  const GameObject* object = ref.get();
  return object == nullptr || object->pendingDestroy();
}

}  // namespace

ObjectPool::ObjectPool(Template source) : source_(std::move(source)) {}

ObjectPool::ObjectPool(std::string templateName) : templateName_(std::move(templateName)) {}

void ObjectPool::Prune() const {
  auto gone = [](const Entry& e) { return Gone(e.object); };
  std::erase_if(active_, gone);
  std::erase_if(inactive_, gone);
  pruned_ = active_.size() + inactive_.size();
}

void ObjectPool::PruneNowAndThen() const {
  // Spawn and Despawn step over gone entries where they meet them; the lists are swept once they
  // have doubled since the last sweep, so that a sweep costs a constant share of each call.
  if (active_.size() + inactive_.size() > 2 * pruned_ + 16) Prune();
}

std::vector<ObjectPool::Made> ObjectPool::Record(GameObject* top) {
  std::vector<Made> made;
  for (GameObject* g : top->Subtree()) {
    const Transform* t = g->transform();
    made.push_back({g, t->localPosition(), t->localScale(), t->localRotation(), g->activeSelf()});
  }
  return made;
}

void ObjectPool::Restore(const std::vector<Made>& made) {
  // While the top object is still off, so that its switch-on wakes the tree as the fresh copy's was.
  for (std::size_t i = 0; i < made.size(); ++i) {
    GameObject* g = made[i].object.get();
    if (g == nullptr || g->pendingDestroy()) continue;
    Transform* t = g->transform();
    t->SetLocalPosition(made[i].position);
    t->SetLocalScale(made[i].scale);
    t->SetLocalRotation(made[i].rotation);
    if (i > 0) g->SetActive(made[i].active);
  }
}

bool ObjectPool::IsHook(const Component& c) const {
  // Whether a component is Poolable depends on its type alone: the answer is kept per type, so that
  // the cast is paid once per type rather than once per component and use.
  const std::type_info* type = &typeid(c);
  for (const auto& [known, hook] : hookTypes_)
    if (known == type) return hook;
  const bool hook = dynamic_cast<const Poolable*>(&c) != nullptr;
  hookTypes_.emplace_back(type, hook);
  return hook;
}

void ObjectPool::CollectHooks(const GameObject* g, std::vector<Ref<Component>>& hooks) const {
  // The object's own components, then its children's, as GetComponentsInChildren lists them.
  for (const auto& c : g->components())
    if (IsHook(*c)) hooks.emplace_back(c.get());
  for (const Transform* child : g->transform()->children()) CollectHooks(child->gameObject(), hooks);
}

void ObjectPool::SendSpawn(GameObject* top, bool spawned) const {
  // Handles: a hook may destroy what comes after it.
  std::vector<Ref<Component>> hooks;
  CollectHooks(top, hooks);
  for (const auto& ref : hooks) {
    Component* c = ref.get();
    if (c == nullptr) continue;
    auto* hook = dynamic_cast<Poolable*>(c);
    if (spawned)
      hook->OnSpawn();
    else
      hook->OnDespawn();
  }
}

void ObjectPool::ForgetAll(GameObject* g) {
  g->ForgetCallbacks();
  for (const auto& c : g->components()) c->ForgetCallbacks();
  // Frees them now (no callback runs); forgotten, they could not run anyway.
  TweenManager::Instance().Kill(*g, false);
  for (Transform* child : g->transform()->children()) ForgetAll(child->gameObject());
}

GameObject* ObjectPool::Spawn(Transform* parent) {
  PruneNowAndThen();
  while (!inactive_.empty() && Gone(inactive_.back().object)) inactive_.pop_back();
  GameObject* object = nullptr;
  if (!inactive_.empty()) {
    Entry entry = std::move(inactive_.back());
    inactive_.pop_back();
    object = entry.object.get();
    object->transform()->SetParent(parent, false);
    Restore(entry.made);
    active_.push_back(std::move(entry));
  } else {
    object = source_ ? scene().Instantiate(*source_, parent) : scene().Instantiate(templateName_, parent);
    if (object == nullptr) return nullptr;
    active_.push_back({object, Record(object)});
  }
  Ref<GameObject> handed(object);
  object->SetActive(true);
  if (handed) SendSpawn(object, true);
  return handed.get();
}

bool ObjectPool::Despawn(GameObject* object) {
  if (object == nullptr) return false;
  PruneNowAndThen();
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Entry& e) { return e.object == object; });
  if (it == active_.end()) return false;
  // The order of the objects in use means nothing: the last one fills the gap.
  const auto drop = [this](std::vector<Entry>::iterator at) {
    if (at + 1 != active_.end()) *at = std::move(active_.back());
    active_.pop_back();
  };
  if (Gone(it->object)) {  // going already: no longer the pool's to take back
    drop(it);
    return false;
  }
  Entry entry = std::move(*it);
  drop(it);
  SendSpawn(object, false);
  if (!entry.object || object->pendingDestroy()) return true;  // a hook destroyed it
  // Nothing that was bound to this use may reach the next one.
  ForgetAll(object);
  object->SetActive(false);
  object->transform()->SetParent(transform(), false);
  inactive_.push_back(std::move(entry));
  return true;
}

int ObjectPool::CountActive() const {
  Prune();
  return static_cast<int>(active_.size());
}

int ObjectPool::CountInactive() const {
  Prune();
  return static_cast<int>(inactive_.size());
}

}  // namespace engine
