#include "game/simulation/spots/CrossFadeSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"

namespace brew {

namespace {
constexpr float kFadeDelay = 0.4F;
constexpr float kFadeSeconds = 2.5F;
}  // namespace

void CrossFadeSpot::AddObject(ItemPtr data) {
  itemData = std::move(data);
  if (engine::GameObject* old = obj.get()) {
    // tmp holds one previous look: a look still fading from an earlier placement goes at once.
    fadeOut();
    tmp = old->GetComponent<engine::SpriteRenderer>();
    // An old object without a sprite cannot fade: it goes at once rather than stay for good.
    if (!tmp) scene().Destroy(old);
  }
  obj.reset();
  if (itemData) obj = CreateObject(*itemData);
  if (engine::SpriteRenderer* old = tmp.get()) {
    if (engine::GameObject* o = obj.get())
      if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 0};
    RetireOldLook(*old->gameObject());
  }
}

void CrossFadeSpot::FX() {
  if (engine::SpriteRenderer* old = tmp.get()) {
    engine::Ref<CrossFadeSpot> self(this);
    engine::Fade(old, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([self] {
      if (CrossFadeSpot* spot = self.get()) spot->fadeOut();
    });
  }
  if (engine::GameObject* o = obj.get())
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
      engine::Fade(sprite, 1, kFadeSeconds).SetDelay(kFadeDelay);
}

void CrossFadeSpot::ChangeObject(ItemPtr data) { UpgradedSpot::AddObject(std::move(data)); }

void CrossFadeSpot::fadeOut() {
  if (engine::SpriteRenderer* old = tmp.get()) scene().Destroy(old->gameObject());
  tmp.reset();
}

}  // namespace brew
