#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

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
}

GameObject* ObjectPool::Spawn(Transform* parent) {
  Prune();
  if (!inactive_.empty()) {
    Entry entry = std::move(inactive_.back());
    inactive_.pop_back();
    GameObject* object = entry.object.get();
    Transform* t = object->transform();
    t->SetParent(parent, false);
    t->localPosition = entry.placement.position;
    t->localScale = entry.placement.scale;
    t->localRotation = entry.placement.rotation;
    active_.push_back(std::move(entry));
    object->SetActive(true);
    return object;
  }
  GameObject* object =
      source_ ? scene().Instantiate(*source_, parent) : scene().Instantiate(templateName_, parent);
  if (object == nullptr) return nullptr;
  const Transform* t = object->transform();
  active_.push_back({object, {t->localPosition, t->localScale, t->localRotation}});
  object->SetActive(true);
  return object;
}

bool ObjectPool::Despawn(GameObject* object) {
  if (object == nullptr) return false;
  Prune();
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Entry& e) { return e.object == object; });
  if (it == active_.end()) return false;
  Entry entry = std::move(*it);
  active_.erase(it);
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
