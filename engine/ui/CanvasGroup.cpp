/*
 * Combines the enabled groups from an object up through its ancestors to answer alpha and raycast
 * queries, and sends a group's change the other way, down through the children, to the controls
 * that may be resting.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject* object, const F& f) {
  for (const Transform* t = object->transform(); t != nullptr; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled()) f(*g);
}

}  // namespace

void CanvasGroup::WakeControls(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* s = dynamic_cast<Selectable*>(c.get())) s->FieldChanged();
  for (const Transform* child : object.transform()->children()) WakeControls(*child->gameObject());
}

void CanvasGroup::FieldChanged() { WakeControls(*gameObject()); }

float CanvasGroup::AlphaOf(const GameObject* object) {
  float a = 1;
  // Two groups at 0.5 give 0.25; with no enabled group the alpha stays 1.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
