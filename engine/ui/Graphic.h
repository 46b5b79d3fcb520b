#pragma once
// Graphic: the base of everything an interface draws (Image, Text). All of it is plain state that
// the renderer reads; the renderer draws a graphic with EffectiveColor() over its RectTransform's
// world corners, clipped by ClipRect().
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  // Found by Component::As<Graphic>() without a dynamic_cast (the raycast's and the renderer's hot loops).
  static constexpr RoleKey kRole{};
  Color color{1, 1, 1, 1};
  // Takes the pointer when it lies under it (even fully transparent: a "block" overlay).
  bool raycastTarget = true;
  // Written by a control's colour transition (Selectable); white when there is none.
  Color tint{1, 1, 1, 1};
  // Written by controls that fade a graphic in and out (a Toggle's check mark).
  float crossFadeAlpha = 1;
  // Drawn cut by the Masks above it; off, it draws outside them, as a good lifted out of a
  // scrolled strip does (the pointer still stops at every mask).
  bool maskable = true;

  [[nodiscard]] RectTransform* rectTransform() const;
  // The root canvas that draws this graphic, or nullptr.
  [[nodiscard]] Canvas* canvas() const;
  // color x tint, with the alpha also multiplied by crossFadeAlpha and the CanvasGroups above.
  [[nodiscard]] Color EffectiveColor() const;
  // The same with the CanvasGroups' combined alpha given (a renderer that walks down the tree).
  [[nodiscard]] Color EffectiveColor(float groupAlpha) const;
  // The screen rectangle of the enabled Masks above this graphic (intersected), if any; none
  // when it is not maskable.
  [[nodiscard]] std::optional<Rect> ClipRect() const;
  // True when the screen point lies in the rectangle and inside every mask above.
  [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;

 protected:
  [[nodiscard]] void* Role(const RoleKey* key) override {
    return key == &kRole ? static_cast<Graphic*>(this) : Component::Role(key);
  }

 private:
  friend class Selectable;
  Ref<Selectable> tintedBy_;  // the control that wrote tint last
};

}  // namespace engine
