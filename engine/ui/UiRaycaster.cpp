/*
 * Finds the graphics under a point by walking the object trees in reverse drawing order, so hits
 * come out topmost first without sorting. Run takes the root canvases from last to first, and
 * Collect descends each tree, asking Reachable before it goes into an object. Raycast stops at the
 * first hit, while RaycastAll walks on with the same code. FindHandler is a separate climb from an
 * object through its ancestors to the component that takes the event.
 */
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

// Whether the pointer can reach into the object: an enabled Mask it lies outside of, or an
// enabled CanvasGroup that blocks no raycasts, closes the whole subtree (one look at each component).
bool Reachable(const GameObject* g, Vector2 p) {
  for (const auto& c : g->components()) {
    if (const auto* group = c->As<CanvasGroup>()) {
      if (group->enabled() && !group->blocksRaycasts) return false;
    } else if (const auto* mask = c->As<Mask>(); mask != nullptr && mask->enabled()) {
      // A mask on an object without a RectTransform has no area to test and lets the point
      // through.
      const auto* rt = AsRect(g->transform());
      if (rt != nullptr && !rt->ContainsWorldPoint(p)) return false;
    }
  }
  return true;
}

// Reverse drawing order: last child's subtree first, the object itself last.
void Collect(const GameObject* g, Vector2 p, std::vector<Graphic*>& out, bool firstOnly) {
  if (!g->activeSelf() || g->pendingDestroy() || !Reachable(g, p)) return;
  const auto& kids = g->transform()->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    // With children A and B in that order, B's hits enter the list before A's, and the object's
    // own graphics follow both.
    Collect((*it)->gameObject(), p, out, firstOnly);
    // A hit in this subtree lies above the rest, so neither the earlier siblings nor this object's
    // own graphics are looked at.
    if (firstOnly && !out.empty()) return;
  }
  const auto& comps = g->components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* graphic = (*it)->As<Graphic>();
    if (graphic == nullptr || !graphic->enabled() || graphic->pendingDestroy() || !graphic->raycastTarget ||
        !graphic->Raycast(p))
      continue;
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
      if (handler == nullptr || !c->isActiveAndEnabled() || c->pendingDestroy()) continue;
      // A handler that does not take the role is passed over, so a drag begun on it can go to an
      // ancestor that does.
      if (role == Role::Drag && !handler->HandlesDrag()) continue;
      if (role == Role::Scroll && !handler->HandlesScroll()) continue;
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace engine
