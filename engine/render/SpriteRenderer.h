#pragma once
// SpriteRenderer: a picture drawn in the world. Everything the front-end needs to draw it is plain
// state here: which sprite (by name), its tint, its order among other drawn things, its size.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;         // sprite name, as the sprite book knows it ("" draws nothing)
  Color color;                // tint; a is the opacity
  int sortingOrder = 0;       // higher draws later (on top)
  Vector2 size{1, 1};         // world units at scale 1; the transform's lossy scale multiplies it
  Vector2 pivot{0.5F, 0.5F};  // the point of the picture (0..1 from its lower-left) at the position
  bool flipX = false;
  bool flipY = false;

  // The world box the sprite covers: size times the absolute lossy scale, placed by the pivot,
  // widened to hold the picture when the object is rotated.
  [[nodiscard]] Bounds bounds() const;
  // Seen by the main camera: enabled on an active object and at least partly inside its view.
  // False when there is no main camera.
  [[nodiscard]] bool isVisible() const;
};

}  // namespace engine
