/*
 * Converts a width in interface units into the fill sprite's size and position; the tween writes
 * through SetWidth, so the stored width and the sprite change together.
 */
#include "game/simulation/apothecary/ProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace brew {

void ProgressBar::SetWidth(float w) {
  width_ = w;
  engine::SpriteRenderer* sprite = fill.get();
  if (sprite == nullptr) return;
  const float share = maxWidth > 0 ? std::clamp(w / maxWidth, 0.0F, 1.0F) : 1.0F;
  sprite->size.x = length * share;
  // Anchored at the left edge: the centre moves right as the fill grows.
  engine::Vector3 at = sprite->transform()->localPosition();
  // With a length of 2 and half the width, the size is 1 and the centre -0.5.
  at.x = (sprite->size.x - length) / 2;
  sprite->transform()->SetLocalPosition(at);
}

engine::Tween ProgressBar::Width(float end, float seconds) {
  return engine::Tweens::To(
             this, [this] { return width_; }, [this](float w) { SetWidth(w); }, end, seconds)
      .SetEase(engine::Ease::Linear);
}

}  // namespace brew
