#pragma once
// The tween of one axis of a vector that a getter reads and a setter writes whole: the other axes are
// read again at every step, so a move in x and a move in y of the same vector may run together.
// Used by the transform and interface tweens; `owner` should own what get and set touch.
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

template <auto axis, class Get, class Set>
Tween AxisTween(const Object* owner, Get get, Set set, float endValue, float duration) {
  return Tweens::To(
      owner, [get] { return get().*axis; },
      [get, set](float value) {
        auto v = get();
        v.*axis = value;
        set(v);
      },
      endValue, duration);
}

}  // namespace engine
