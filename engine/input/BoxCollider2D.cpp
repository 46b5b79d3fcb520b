/*
 * Hit-tests a box in local space and delivers taps to its object. The test maps a world point back
 * through the transform, while the corners and centre go forward through it, so both follow the
 * same placement. A tap runs the hook first, then the handlers, held through Ref because an
 * earlier callback may destroy any of them.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/TapHandler.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Vector3 s = transform()->lossyScale();
  // An axis scaled to zero cannot be mapped back to local space.
  if (s.x == 0 || s.y == 0) return false;
  const Vector3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
  return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

Vector3 BoxCollider2D::worldCenter() const { return transform()->TransformPoint(offset); }

std::array<Vector3, 4> BoxCollider2D::WorldCorners() const {
  const Vector2 h = size * 0.5F;
  const Transform* t = transform();
  return {t->TransformPoint(offset + Vector2{-h.x, -h.y}), t->TransformPoint(offset + Vector2{-h.x, h.y}),
          t->TransformPoint(offset + Vector2{h.x, h.y}), t->TransformPoint(offset + Vector2{h.x, -h.y})};
}

void BoxCollider2D::Tap() {
  Ref<GameObject> self(gameObject());
  if (onTap) {
    auto hook = onTap;  // the hook may replace itself
    hook();
  }
  GameObject* object = self.get();
  if (object == nullptr) return;
  // Collected before any handler runs, so that a handler adding or removing components cannot
  // disturb the walk over components().
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object->components())
    if (dynamic_cast<TapHandler*>(c.get()) != nullptr) handlers.emplace_back(c.get());
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled() || c->pendingDestroy()) continue;
    dynamic_cast<TapHandler*>(c)->OnTap();
  }
}

}  // namespace engine
