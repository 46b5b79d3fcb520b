#pragma once
// Small pieces the assemblies build the panels' rows from: a child element at a place and size, and a
// picture that keeps its aspect and lets taps through.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace brew {

inline engine::RectTransform* UiChild(engine::Scene& s, const std::string& name,
                                      engine::RectTransform* parent, engine::Vector2 at,
                                      engine::Vector2 size) {
  engine::RectTransform* r = engine::CreateUiObject(s, name, parent);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return r;
}

inline engine::Image* UiPicture(engine::RectTransform* r, const std::string& sprite) {
  auto* image = r->gameObject()->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

}  // namespace brew
