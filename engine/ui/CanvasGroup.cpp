#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject* object, const F& f) {
  for (const Transform* t = object->transform(); t != nullptr; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled()) f(*g);
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

void CanvasGroupChain::Update(const GameObject* object) {
  std::size_t i = 0;
  bool same = true;
  for (const Transform* t = object->transform(); t != nullptr && same; t = t->parent(), ++i) {
    const auto& comps = t->gameObject()->components();
    same = i < links_.size() && links_[i].transform == t && links_[i].componentCount == comps.size() &&
           links_[i].lastComponent == comps.back().get();
  }
  if (same && i == links_.size()) return;
  links_.clear();
  groups_.clear();
  for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
    const GameObject* g = t->gameObject();
    links_.push_back({t, g->components().size(), g->components().back().get()});
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) groups_.emplace_back(group);
  }
}

bool CanvasGroupChain::InteractableAt(const GameObject* object) {
  if (object == nullptr) return true;
  Update(object);
  for (const Ref<CanvasGroup>& ref : groups_)
    if (const CanvasGroup* g = ref.get(); g != nullptr && g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
