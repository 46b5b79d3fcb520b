#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool OutsideMask(const GameObject* g, Vector2 p) {
  const auto* mask = g->GetComponent<Mask>();
  if (mask == nullptr || !mask->enabled()) return false;
  const auto* rt = AsRect(g->transform());
  return rt != nullptr && !rt->ContainsWorldPoint(p);
}

bool BlocksNothing(const GameObject* g) {
  for (const CanvasGroup* group : g->GetComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts) return true;
  return false;
}

// Reverse drawing order: last child's subtree first, the object itself last.
void Collect(const GameObject* g, Vector2 p, std::vector<Graphic*>& out, bool firstOnly) {
  if (!g->activeSelf() || g->pendingDestroy() || OutsideMask(g, p) || BlocksNothing(g)) return;
  const auto& kids = g->transform()->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Collect((*it)->gameObject(), p, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
  const auto graphics = g->GetComponents<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->enabled() || !graphic->raycastTarget || !graphic->Raycast(p)) continue;
    out.push_back(graphic);
    if (firstOnly) return;
  }
}

std::vector<Graphic*> Run(const Scene& scene, Vector2 p, bool firstOnly) {
  std::vector<Graphic*> out;
  const auto canvases = Canvas::RootCanvases(scene);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Collect((*it)->gameObject(), p, out, firstOnly);
    if (firstOnly && !out.empty()) break;
  }
  return out;
}

}  // namespace

std::vector<Graphic*> UiRaycaster::RaycastAll(const Scene& scene, Vector2 screenPoint) {
  return Run(scene, screenPoint, false);
}

Graphic* UiRaycaster::Raycast(const Scene& scene, Vector2 screenPoint) {
  const auto hits = Run(scene, screenPoint, true);
  return hits.empty() ? nullptr : hits.front();
}

Component* UiRaycaster::FindHandler(const GameObject* from, Role role) {
  for (const Transform* t = from != nullptr ? from->transform() : nullptr; t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      if (handler == nullptr || !c->isActiveAndEnabled()) continue;
      if (role == Role::Drag && !handler->HandlesDrag()) continue;
      if (role == Role::Scroll && !handler->HandlesScroll()) continue;
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace engine
