#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return AsRect(transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p != nullptr; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>() != nullptr) return false;
  return true;
}

void Canvas::SetScaleFactor(float factor) {
  constantFactor_ = factor;
  MarkDirty();
  Refresh();
}

Canvas::Driven Canvas::CurrentInputs() const {
  Driven d;
  d.width = Screen::width;
  d.height = Screen::height;
  if (const Transform* p = transform()->parent()) {
    d.parent = p;
    d.chain = gameObject()->chainStamp();
    d.parentPlacement = p->placementStamp();
  }
  return d;
}

void Canvas::Refresh() {
  // CurrentInputs() == driven_, read in place (it runs several times a frame): with no parent then and
  // now, both stamps are zero on either side.
  const Transform* p = gameObject()->transform()->parent();
  if (!dirty_ && driven_.width == Screen::width && driven_.height == Screen::height && driven_.parent == p &&
      (p == nullptr ||
       (driven_.chain == gameObject()->chainStamp() && driven_.parentPlacement == p->placementStamp())))
    return;
  dirty_ = false;
  driven_ = CurrentInputs();
  if (!isRootCanvas()) return;
  const auto* scaler = GetComponent<CanvasScaler>();
  Drive(scaler != nullptr && scaler->enabled() ? scaler->ComputeScaleFactor() : constantFactor_);
}

void Canvas::Drive(float factor) {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  if (!(factor > 0) || !std::isfinite(factor)) factor = 1;
  scaleFactor_ = factor;
  const auto w = static_cast<float>(Screen::width);
  const auto h = static_cast<float>(Screen::height);
  const Vector2 size{w / factor, h / factor};
  const Vector3 centre{w / 2, h / 2, 0};
  const Vector3 scale{factor, factor, factor};
  // The centre of the screen in the parent's space (canvases normally sit at the root).
  Vector2 anchored = centre.xy();
  if (Transform* p = rt->parent()) anchored = p->InverseTransformPoint(centre).xy();
  const Vector2 zero{0, 0};
  const Vector2 half{0.5F, 0.5F};
  if (rt->localScale() == scale && rt->sizeDelta_ == size && rt->anchorMin_ == zero &&
      rt->anchorMax_ == zero && rt->pivot_ == half && rt->anchoredPosition() == anchored &&
      rt->localPosition().xy() == anchored)
    return;
  rt->ChangeLayout([&] {
    rt->SetLocalScale(scale);
    rt->sizeDelta_ = size;
    rt->anchorMin_ = zero;
    rt->anchorMax_ = zero;
    rt->pivot_ = half;
    rt->anchoredPosition_ = anchored;
  });
}

void Canvas::LateUpdate() {
  Refresh();
  if (RectTransform* rt = rectTransform()) rt->PlaceStale();
}

namespace {

// Every canvas with no canvas above it, in hierarchy order, as of one structure stamp of the scene (a
// scene at stamp 0 has no object yet, so the empty list is its list).
struct RootCanvasList final : SceneCache {
  std::uint64_t stamp = 0;
  std::vector<Canvas*> roots;
};

}  // namespace

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
  auto& list = scene.Cache<RootCanvasList>();
  if (list.stamp != scene.structureStamp()) {
    list.roots.clear();
    for (GameObject* root : scene.rootObjects())
      for (Canvas* c : root->GetComponentsInChildren<Canvas>(true))
        if (c->isRootCanvas()) list.roots.push_back(c);
    list.stamp = scene.structureStamp();
  }
  std::vector<Canvas*> out;
  out.reserve(list.roots.size());
  for (Canvas* c : list.roots)
    if (c->isActiveAndEnabled() && !c->gameObject()->pendingDestroy()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace engine
