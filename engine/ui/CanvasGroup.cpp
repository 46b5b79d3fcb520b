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

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
