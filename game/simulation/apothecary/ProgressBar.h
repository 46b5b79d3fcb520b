#pragma once
// ProgressBar: a bar drawn in the world over a work place (the pot's brewing, the rack's refill). Its
// width counts in the interface's units, 0 to `maxWidth`; the fill sprite grows from the bar's left
// edge to its full world length.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace brew {

class ProgressBar : public engine::Component {
 public:
  static constexpr float kFullWidth = 60;

  // The fill sprite, a child of the bar, and its world length when full.
  engine::Ref<engine::SpriteRenderer> fill;
  float length = 1;
  float maxWidth = kFullWidth;

  [[nodiscard]] float width() const { return width_; }
  void SetWidth(float w);
  // The width grows linearly to `end` over `seconds` of game time; the tween is owned by the bar.
  engine::Tween Width(float end, float seconds);

 private:
  float width_ = 0;
};

}  // namespace brew
